#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The driver's cursor is drawn at the pointer and stays inside a range the program sets; a resized
# window keeps the picture centred on black, and the pointer maps through the new placement.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

red="170 0 0"
yellow="255 255 85"
black="0 0 0"

# lit_pixels SHOT X Y: how many pixels of the 32x32 window square from (X, Y) are not black.
lit_pixels() {
  local n=0 dx dy
  for dy in $(seq 0 2 30); do
    for dx in $(seq 0 2 30); do
      [ "$(e2e_pixel "$1" $(($2 + dx)) $(($3 + dy)))" = "$black" ] || n=$((n + 1))
    done
  done
  echo $n
}

e2e_start sdl_probe 640 range
e2e_find_window sdl_probe
e2e_wait_output "^ready"
# The range is columns 340-600, rows 20-200 of the black top-right quarter (window 680-1200,
# 40-400 at scale 2). Inside it the cursor is where the pointer is: its hot spot at the top left of
# its 16x16 picture.
e2e_mark
e2e_move 900 300
e2e_wait_output "^mouse 450 150 0\$" 5
e2e_screenshot inside
[ "$(lit_pixels inside 900 300)" -gt 0 ] || e2e_fail "no cursor drawn at the pointer"
[ "$(lit_pixels inside 1000 200)" -eq 0 ] || e2e_fail "cursor drawn away from the pointer"
# Past the range's corner the cursor stays at the corner (600, 200), window (1200, 400).
e2e_mark
e2e_move 1240 450
e2e_wait_output "^mouse 600 200 0\$" 5
e2e_screenshot outside
[ "$(lit_pixels outside 1200 400)" -gt 0 ] || e2e_fail "no cursor at the corner of the range"
[ "$(lit_pixels outside 1240 440)" -eq 0 ] || e2e_fail "cursor drawn outside the range"
[ "$(lit_pixels outside 900 300)" -eq 0 ] || e2e_fail "cursor left behind at its old place"
e2e_stop
e2e_expect_status 0

# A 1000x1000 window holds the 640x480 page once, centred: at (180, 260).
e2e_start sdl_probe 640
e2e_find_window sdl_probe
e2e_wait_output "^ready"
e2e_resize 1000 1000
read -r w h < <(e2e_window_size)
[ "$w $h" = "1000 1000" ] || e2e_fail "window is ${w}x${h} after resizing, expected 1000x1000"
e2e_screenshot resized
e2e_expect_pixel resized 179 260 $black
e2e_expect_pixel resized 180 259 $black
e2e_expect_pixel resized 180 260 $red
e2e_expect_pixel resized 499 499 $red
e2e_expect_pixel resized 500 500 $yellow
e2e_expect_pixel resized 819 739 $yellow
e2e_expect_pixel resized 820 739 $black
e2e_expect_pixel resized 819 740 $black
e2e_mark
e2e_move 230 320
e2e_wait_output "^mouse 50 60 0\$" 5
# Positions on the border clamp to the page's edge.
e2e_mark
e2e_move 990 10
e2e_wait_output "^mouse 639 0 0\$" 5
e2e_stop
e2e_expect_status 0
e2e_pass
