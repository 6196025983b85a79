#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGINT, SIGTERM and closing the window end each program once with status 0 and nothing on
# standard error, whatever it is doing: idle, with a menu held open, a name prompt waiting, a dialog
# open, the tune playing, the window being dragged. Without a sound device a program says so in at
# most one line; a display that cannot be opened is named.
# Window coordinates: 640x480 pages at scale 2; 320x200 at 4 across and 4.8 down.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

# end_with HOW: a signal name or "close"; the program must end with status 0 and a quiet stderr.
end_with() {
  if [ "$1" = close ]; then
    e2e_close_window
    e2e_wait 5
  else
    e2e_stop "$1"
  fi
  e2e_expect_status 0
  [ -z "$(e2e_stderr)" ] || e2e_fail "$2, $1: unexpected standard error: $(e2e_stderr)"
}

# start PROGRAM: runs it and waits out its start-up.
start() {
  e2e_start "$1"
  e2e_find_window "$1"
  sleep 1.5
}

# What each program is doing when it is told to end.
busy_paintbox_menu() { e2e_move 20 10; e2e_down; }
busy_cutedit_prompt() { e2e_click 160 365; e2e_drag 400 480 480 523; }
busy_tour_dialog() { e2e_click 114 88; }
busy_tour_tune() { e2e_click 114 148; }
busy_tour_drag() { e2e_move 760 180; e2e_down; e2e_move 800 220; }

cases=(
  "paintbox idle INT" "paintbox idle TERM" "paintbox idle close" "paintbox menu TERM"
  "cutedit idle INT" "cutedit idle TERM" "cutedit idle close" "cutedit prompt INT"
  "tour idle INT" "tour idle TERM" "tour idle close"
  "tour dialog INT" "tour dialog close" "tour tune TERM" "tour tune close" "tour drag INT"
)
for c in "${cases[@]}"; do
  read -r program doing how <<<"$c"
  start "$program"
  [ "$doing" = idle ] || "busy_${program}_$doing"
  end_with "$how" "$program $doing"
  xdotool mouseup 1 2>/dev/null || true
done

# No sound device: at most one line, and never the audio library's own messages.
unset SDL_AUDIODRIVER
start tour
busy_tour_tune
e2e_stop TERM
e2e_expect_status 0
[ "$(e2e_stderr | wc -l)" -le 1 ] || e2e_fail "more than one line on standard error: $(e2e_stderr)"
e2e_stderr | grep -q "ALSA lib" && e2e_fail "audio library noise: $(e2e_stderr)"
export SDL_AUDIODRIVER=dummy

# A display that cannot be opened is named.
DISPLAY=:999 e2e_start paintbox
e2e_wait 10
e2e_expect_status 1
[ "$(e2e_stderr | wc -l)" = 1 ] && e2e_stderr | grep -q "^paintbox: cannot open a window: cannot open the X display :999 " ||
  e2e_fail "unexpected message: $(e2e_stderr)"
e2e_pass
