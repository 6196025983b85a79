#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real cutedit in a real window: a colour picked in the band with the real mouse, a freehand
# stroke in the drawing area in that colour, and "exit" ending the program with status 0.
# The 320x200 page fills the window, so page coordinates are scaled by the window's size.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

black="0 0 0"
white="255 255 255"

# The window position of the middle of page pixel (x, y).
wx() { echo $(((2 * $1 + 1) * W / 640)); }
wy() { echo $(((2 * $1 + 1) * H / 400)); }
page_pixel() { e2e_pixel "$1" "$(wx "$2")" "$(wy "$3")"; }
expect_page_pixel() {
  local got
  got=$(page_pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || e2e_fail "page pixel ($2, $3) of $1 is ($got), expected ($4)"
}
page_move() { e2e_move "$(wx "$1")" "$(wy "$2")"; }
page_click() { e2e_click "$(wx "$1")" "$(wy "$2")"; }
page_drag() { e2e_drag "$(wx "$1")" "$(wy "$2")" "$(wx "$3")" "$(wy "$4")"; }

e2e_start cutedit
e2e_find_window cutedit
read -r W H < <(e2e_window_size)

# The start-up has drawn the band (column 15 white) and the black drawing area.
ready=0
for i in $(seq 50); do
  e2e_screenshot ready
  if [ "$(page_pixel ready 15 5)" = "$white" ] && [ "$(page_pixel ready 150 150)" = "$black" ]; then
    ready=1
    break
  fi
  e2e_running || e2e_fail "cutedit ended during start-up"
  sleep 0.1
done
[ "$ready" = 1 ] || e2e_fail "the screen was not drawn within 5 s"

# The band's column 40 gives the colour to look for; it is neither black nor white.
red=$(page_pixel ready 40 5)
[ "$red" != "$black" ] && [ "$red" != "$white" ] || e2e_fail "band column 40 shows ($red)"
expect_page_pixel ready 305 5 "$white"

# Pick it with the left button: the draw colour box shows it.
page_click 40 5
# A freehand stroke from (100, 80) to (200, 80); the pointer then leaves the area so the cursor does
# not cover the stroke.
page_drag 100 80 200 80
page_move 30 120
e2e_screenshot stroke
expect_page_pixel stroke 305 5 "$red"
for x in 100 130 150 170 200; do
  expect_page_pixel stroke $x 80 "$red"
done
expect_page_pixel stroke 150 90 "$black"
expect_page_pixel stroke 150 70 "$black"

# "exit" ends the program by itself with status 0 and nothing on standard output.
page_click 40 183
e2e_wait 5
e2e_expect_status 0
[ -z "$(e2e_stdout)" ] || e2e_fail "unexpected standard output: $(e2e_stdout)"
e2e_pass
