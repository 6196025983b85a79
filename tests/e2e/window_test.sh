#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The probe's page shows in its window at the expected scale, xdotool's pointer and buttons reach
# the mouse driver, and SIGTERM ends the program with status 0; in both screen modes.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

red="170 0 0"
yellow="255 255 85"
black="0 0 0"

for mode in 640 320; do
  e2e_start sdl_probe "$mode"
  e2e_find_window sdl_probe
  e2e_wait_output "^ready"
  # On a 1280x1024 screen a 640x480 page is shown at scale 2, and 320x200 as a 4:3 picture of
  # 1280x960: rows enlarged 5 times and shrunk smoothly to 4.8 (a sharp scale), columns 4 times.
  read -r w h < <(e2e_window_size)
  [ "$w $h" = "1280 960" ] || e2e_fail "mode $mode: window is ${w}x${h}, expected 1280x960"

  e2e_screenshot page$mode
  # The quarters of the page meet at window (640, 480) in both modes.
  e2e_expect_pixel page$mode 0 0 $red
  e2e_expect_pixel page$mode 639 479 $red
  e2e_expect_pixel page$mode 640 479 $black
  e2e_expect_pixel page$mode 639 480 $black
  e2e_expect_pixel page$mode 640 480 $yellow
  e2e_expect_pixel page$mode 1279 959 $yellow

  # window x, y -> driver column, row (the driver doubles columns in the 320-wide mode)
  if [ "$mode" = 640 ]; then
    points=("101 203 50 101" "1279 959 639 479" "3 5 1 2")
  else
    points=("101 203 50 42" "1279 959 638 199" "7 5 2 1")
  fi
  for p in "${points[@]}"; do
    read -r wx wy cx cy <<<"$p"
    e2e_mark
    e2e_move "$wx" "$wy"
    e2e_wait_output "^mouse $cx $cy 0\$" 5
  done
  # Left is bit 0, right bit 1, middle bit 2; a quick click still shows as pressed.
  for b in "1 1" "3 2" "2 4"; do
    read -r xbutton bits <<<"$b"
    e2e_mark
    e2e_down "$xbutton"
    e2e_wait_output "^mouse $cx $cy $bits\$" 5
    e2e_mark
    e2e_up "$xbutton"
    e2e_wait_output "^mouse $cx $cy 0\$" 5
  done
  e2e_mark
  xdotool click 1
  e2e_wait_output "^mouse $cx $cy 1\$" 5

  e2e_stop TERM
  e2e_expect_status 0
done
e2e_pass
