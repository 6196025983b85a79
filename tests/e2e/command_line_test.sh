#!/usr/bin/env bash
# The programs' own executables: --help and --version answer on standard output with status 0, and
# anything else gets the usage on standard error with status 2, all without a display. In a window:
# --scale chooses its size, and the window carries the program's icon. (--fullscreen needs a window
# manager, which Xvfb alone does not have: only its parsing is checked.)
source "$(dirname "$0")/common.sh"
e2e_init "$1"

unset DISPLAY
for program in paintbox cutedit tour; do
  # arguments | status | what the first line of standard output, then of standard error, starts with
  cases=(
    "--help|0|Usage: $program \\[OPTION\\]\\.\\.\\.$|"
    "--version|0|$program [0-9]+\.[0-9]+\.[0-9]+|"
    "--fullscreen --help|0|Usage: $program|"
    "--bogus|2||$program: unknown argument '--bogus'"
    "--scale 0|2||$program: --scale takes a whole number from 1 to 16, not '0'"
    "--scale|2||$program: --scale needs a value (N)"
    "picture.pic|2||$program: unknown argument 'picture.pic'"
  )
  for c in "${cases[@]}"; do
    IFS='|' read -r args status out err <<<"$c"
    # shellcheck disable=SC2086
    "$E2E_BUILD/bin/$program" $args >"$E2E_SCRATCH/out" 2>"$E2E_SCRATCH/err" </dev/null
    got=$?
    [ "$got" = "$status" ] || e2e_fail "$program $args: status $got, expected $status"
    if [ -n "$out" ]; then
      head -n 1 "$E2E_SCRATCH/out" | grep -Eq "^$out" || e2e_fail "$program $args: $(head -n 1 "$E2E_SCRATCH/out")"
      [ ! -s "$E2E_SCRATCH/err" ] || e2e_fail "$program $args: standard error: $(cat "$E2E_SCRATCH/err")"
    fi
    if [ -n "$err" ]; then
      [ "$(head -n 1 "$E2E_SCRATCH/err")" = "$err" ] || e2e_fail "$program $args: $(head -n 1 "$E2E_SCRATCH/err")"
      grep -q "^Usage: $program" "$E2E_SCRATCH/err" || e2e_fail "$program $args: no usage on standard error"
      [ ! -s "$E2E_SCRATCH/out" ] || e2e_fail "$program $args: standard output: $(cat "$E2E_SCRATCH/out")"
    fi
  done
done

e2e_start_xvfb 1280x1024x24
# program arguments | window size
cases=(
  "paintbox --scale 1|640 480"
  "paintbox|1280 960"
  "cutedit --scale 4|1280 1000"
  "cutedit --scale 5|1600 1200"
  "cutedit|1280 960"
  "tour --scale 1|640 480"
)
for c in "${cases[@]}"; do
  IFS='|' read -r line size <<<"$c"
  read -r program args <<<"$line"
  # shellcheck disable=SC2086
  e2e_start "$program" $args
  e2e_find_window "$program"
  sleep 0.3
  read -r w h < <(e2e_window_size)
  [ "$w $h" = "$size" ] || e2e_fail "$line: window is ${w}x${h}, expected ${size/ /x}"
  xprop -id "$E2E_WID" _NET_WM_ICON | grep -q "Icon (64 x 64)" || e2e_fail "$line: the window has no 64x64 icon"
  e2e_stop TERM
  e2e_expect_status 0
done
e2e_pass
