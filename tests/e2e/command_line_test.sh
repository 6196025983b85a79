#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The programs' own executables: --help and --version answer on standard output with status 0, and
# anything else gets the usage on standard error with status 2, all without a display. In a window:
# --scale chooses its size, and the window carries the program's icon. (--fullscreen needs a window
# manager, which Xvfb alone does not have: only its parsing is checked.) --in-pictures-folder makes
# the program work in the pictures folder, and --record records the session.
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

# --in-pictures-folder: a cut is saved in the pictures folder, made on first use, in the home folder
# or where user-dirs.dirs puts the pictures; one line and status 1 when the folder cannot be made.
cat >"$E2E_SCRATCH/cut.scn" <<'SCN'
wait 1500
click left 55 175
drag left 200 200 249 239
type cut.pic
key Enter
wait 500
expect file cut.pic 1126
SCN
home="$E2E_SCRATCH/home"
mkdir -p "$home" "$E2E_SCRATCH/elsewhere"
in_pictures() {
  (cd "$E2E_SCRATCH/elsewhere" && HOME=$home XDG_CONFIG_HOME='' "$E2E_BUILD/bin/paintbox" --in-pictures-folder \
     --replay "$E2E_SCRATCH/cut.scn" >"$E2E_SCRATCH/out" 2>"$E2E_SCRATCH/err")
}
in_pictures || e2e_fail "--in-pictures-folder: $(cat "$E2E_SCRATCH/err")"
[ -f "$home/Pictures/paintbox/cut.pic" ] || e2e_fail "the cut is not in ~/Pictures/paintbox: $(find "$home")"
mkdir -p "$home/.config"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$home/.config/user-dirs.dirs"
in_pictures || e2e_fail "--in-pictures-folder with Bilder: $(cat "$E2E_SCRATCH/err")"
[ -f "$home/Bilder/paintbox/cut.pic" ] || e2e_fail "the cut is not in ~/Bilder/paintbox: $(find "$home")"
[ -z "$(ls "$E2E_SCRATCH/elsewhere")" ] || e2e_fail "files in the folder the program was started in"
: >"$home/Blocked"
echo 'XDG_PICTURES_DIR="$HOME/Blocked"' >"$home/.config/user-dirs.dirs"
status=0
in_pictures || status=$?
[ "$status" = 1 ] || e2e_fail "a pictures folder that cannot be made: status $status, not 1"
[ "$(cat "$E2E_SCRATCH/err")" = "paintbox: cannot work in the pictures folder $home/Blocked/paintbox: Not a directory" ] ||
  e2e_fail "a pictures folder that cannot be made: $(cat "$E2E_SCRATCH/err")"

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

# --record writes the session to the file named, headed by the program's name and version.
e2e_start paintbox --scale 1 --record rec.scn
e2e_find_window paintbox
e2e_stop TERM
e2e_expect_status 0
rec="$(e2e_run_dir)/rec.scn"
[ -f "$rec" ] || e2e_fail "--record rec.scn: no recording: $(ls "$(e2e_run_dir)")"
head -n 1 "$rec" | grep -Eq "^# paintbox [0-9]+\.[0-9]+\.[0-9]+.*, recorded [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}$" ||
  e2e_fail "--record: the recording starts [$(head -n 2 "$rec")]"
e2e_pass
