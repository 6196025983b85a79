#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Closing the window and SIGINT end the program at once with status 0; without a display the
# program writes one line naming the cause to standard error and ends with status 1.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

for how in close INT; do
  e2e_start sdl_probe 640
  e2e_find_window sdl_probe
  e2e_wait_output "^ready"
  if [ "$how" = close ]; then
    e2e_close_window
    e2e_wait 5
  else
    e2e_stop INT
  fi
  e2e_expect_status 0
done

saved=$DISPLAY
unset DISPLAY
e2e_start sdl_probe 640
e2e_wait 10
export DISPLAY=$saved
e2e_expect_status 1
[ "$(e2e_stderr | wc -l)" = 1 ] || e2e_fail "expected one line on standard error, got: $(e2e_stderr)"
e2e_stderr | grep -q "^sdl_probe: cannot open a window: ." || e2e_fail "unexpected message: $(e2e_stderr)"
[ -z "$(e2e_stdout)" ] || e2e_fail "unexpected standard output: $(e2e_stdout)"
e2e_pass
