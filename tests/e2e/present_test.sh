#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window shows the page as it is, nothing stale: after a drag and with a menu open and closed
# again, a screenshot of the window equals the page (saved by the program's screenshot key, through
# the palette) enlarged to the window's scale, pixel for pixel, except under the cursor, which the
# window draws over the page. paintbox at scale 2, and cutedit at 4 across by 5 down.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

# page_shot PROGRAM N: presses the screenshot key, waits for the program's Nth saved page and
# prints its path.
page_shot() {
  local i file
  e2e_key Print
  for i in $(seq 100); do
    file=$(cd "$(e2e_run_dir)" && ls -tr "$1"-[0-9]*.png 2>/dev/null | sed -n "${2}p")
    [ -n "$file" ] && {
      sleep 0.1  # written through a temporary file: the name appears when it is whole
      echo "$(e2e_run_dir)/$file"
      return 0
    }
    sleep 0.05
  done
  e2e_fail "no saved page number $2 within 5s"
}

# expect_window_shows PROGRAM N NAME X Y: the window's picture equals the Nth page shot enlarged to
# the window's scale, outside the 32x32 page pixels round the pointer at window (X, Y) that the
# cursor may cover.
expect_window_shows() {
  local program=$1 n=$2 name=$3 x=$4 y=$5 page w h pw ph mask differ
  page=$(page_shot "$program" "$n")
  e2e_screenshot "$name"
  read -r w h <"$E2E_SCRATCH/$name.size"
  read -r pw ph < <(identify -format '%w %h' "$page")
  [ $((w % pw)) -eq 0 ] && [ $((h % ph)) -eq 0 ] || e2e_fail "window ${w}x${h} is no whole-number scale of ${pw}x${ph}"
  local sx=$((w / pw)) sy=$((h / ph))
  mask="rectangle $((x - 16 * sx)),$((y - 16 * sy)) $((x + 16 * sx)),$((y + 16 * sy))"
  convert "$page" -type TrueColor -filter point -scale "$((sx * 100))%x$((sy * 100))%" \
    -fill black -draw "$mask" "$E2E_SCRATCH/$name-page.png"
  convert "$(e2e_screenshot_file "$name")" -fill black -draw "$mask" "$E2E_SCRATCH/$name-window.png"
  differ=$(compare -metric AE "$E2E_SCRATCH/$name-page.png" "$E2E_SCRATCH/$name-window.png" null: 2>&1)
  [ "$differ" = 0 ] || e2e_fail "$name: $differ window pixels differ from the page"
}

# paintbox: a pencil stroke, then the Patterns menu held open over the stroke, then an item chosen.
e2e_start paintbox
e2e_find_window paintbox
e2e_wait_paintbox
e2e_drag 300 300 900 500 1 12
e2e_move 220 10
e2e_down
e2e_move 260 100
expect_window_shows paintbox 1 menu 260 100
e2e_up
e2e_move 700 700
expect_window_shows paintbox 2 chosen 700 700
e2e_stop
e2e_expect_status 0

# cutedit at 4 by 5: a colour picked in the band, a freehand stroke in it.
e2e_start cutedit --scale 4
e2e_find_window cutedit
sleep 1.5
read -r w h < <(e2e_window_size)
[ "$w $h" = "1280 1000" ] || e2e_fail "cutedit's window is ${w}x${h}, expected 1280x1000"
e2e_click 162 27
e2e_drag 400 400 1000 800 1 12
e2e_move 1200 900
expect_window_shows cutedit 1 stroke 1200 900
e2e_stop
e2e_expect_status 0
e2e_pass
