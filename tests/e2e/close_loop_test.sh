#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Closing the window ends paintbox with status 0 and nothing on standard error, every time: an X
# error about a destroyed window read during SDL's shutdown is ignored (it once ended the program
# with status 1), and so in a loop of closes while four busy loops load the processors, so that the
# window's last X requests meet its destruction in every order the scheduler can give.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24
closes=${E2E_CLOSES:-25}

# The late error itself, made on purpose and read while SDL closes the display.
for i in 1 2 3 4 5; do
  "$E2E_BUILD/bin/late_x_error" >"$E2E_SCRATCH/late.out" 2>"$E2E_SCRATCH/late.err"
  status=$?
  [ "$status" = 0 ] && [ "$(cat "$E2E_SCRATCH/late.out")" = ended ] && [ ! -s "$E2E_SCRATCH/late.err" ] ||
    e2e_fail "an X error read at shutdown: status $status, stderr: $(cat "$E2E_SCRATCH/late.err")"
done

hogs=()
for _ in 1 2 3 4; do
  (while :; do :; done) &
  hogs+=($!)
done
stop_hogs() { kill "${hogs[@]}" 2>/dev/null; wait "${hogs[@]}" 2>/dev/null; }
trap 'stop_hogs; e2e_cleanup' EXIT

for i in $(seq "$closes"); do
  e2e_start paintbox
  e2e_find_window paintbox 30
  # Closed at a different moment of the start-up each time, from at once to its main loop.
  sleep "0.$((i % 10))"
  e2e_close_window
  e2e_wait 30
  [ "$E2E_STATUS" = 0 ] || e2e_fail "close $i of $closes: exit status $E2E_STATUS, stderr: $(e2e_stderr)"
  [ -z "$(e2e_stderr)" ] || e2e_fail "close $i of $closes: unexpected standard error: $(e2e_stderr)"
done
stop_hogs
e2e_pass
