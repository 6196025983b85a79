#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real paintbox in a real window: a drag with the real mouse leaves a white pencil stroke, a
# colour and a tool chosen with the mouse draw a red line, quick line drags reach their release
# point, SIGTERM ends the program with status 0, and so does Main, Quit.
# The 640x480 page is shown at scale 2, so window coordinates are twice the page's.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

white="255 255 255"
black="0 0 0"
red="170 0 0"
grey="170 170 170"

e2e_start paintbox
e2e_find_window paintbox
e2e_wait_paintbox
e2e_expect_pixel ready 700 30 $grey

# A pencil stroke from page (200, 200) to (400, 200); the pointer is moved off the drawing area
# before the screenshot so the cursor does not cover the stroke.
e2e_drag 400 400 800 400
e2e_move 1200 940
e2e_screenshot stroke
for x in 400 500 600 700 800; do
  e2e_expect_pixel stroke $x 400 $white
done
e2e_expect_pixel stroke 600 420 $black

# Red from the palette (page (32, 260)), then the line tool (page (20, 75)), then a line from page
# (200, 300) to (400, 300).
e2e_click 64 520
e2e_click 40 150
e2e_drag 400 600 800 600
e2e_move 1200 940
e2e_screenshot line
e2e_expect_pixel line 60 820 $red
for x in 400 600 800; do
  e2e_expect_pixel line $x 600 $red
done
e2e_expect_pixel line 600 400 $white

# Quick drags: press, move and release sent at once, four times in a row. Each line reaches the
# release point, page (400, 330 + 20k).
args=()
for k in 0 1 2 3; do
  y=$((660 + 40 * k))
  args+=(mousemove --window "$E2E_WID" 400 "$y" mousedown 1 mousemove --window "$E2E_WID" 800 "$y" mouseup 1)
done
xdotool "${args[@]}"
e2e_move 1200 940
e2e_screenshot quick
for k in 0 1 2 3; do
  y=$((660 + 40 * k))
  for x in 400 600 798; do
    e2e_expect_pixel quick $x "$y" $red
  done
done

e2e_stop TERM
e2e_expect_status 0
[ -z "$(e2e_stdout)" ] || e2e_fail "unexpected standard output: $(e2e_stdout)"

# Main, Quit with the real mouse: the program ends by itself with status 0 and writes nothing.
e2e_start paintbox
e2e_find_window paintbox
e2e_wait_paintbox
e2e_drag 20 10 60 98
e2e_wait 5
e2e_expect_status 0
[ -z "$(e2e_stdout)" ] || e2e_fail "unexpected standard output: $(e2e_stdout)"
e2e_pass
