#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# picconv_cli_test.sh PICCONV RUN_DIR: picconv's exit statuses, its one line on standard error, what
# --info prints, and that a refused conversion writes nothing.
source "$(dirname "$0")/../../support/shell_checks.sh"
picconv=$(realpath "${1:?picconv binary}")
rundir=$(cd "${2:?run folder}" && pwd)
cd "$work" || exit 2

# Inputs: the build's own files, PNGs made with ImageMagick, and files of no layout.
cp "$rundir/box.icn" "$rundir/line.icn" "$rundir/wheel.icn" .
printf 'hello' >five
mkdir folder
mkfifo fifo
convert -size 30x30 'xc:rgb(170,0,0)' PNG24:red30.png
convert -size 32x32 'xc:rgb(170,0,0)' PNG24:red32.png
convert -size 600x200 xc:black PNG24:wide.png
convert -size 1056x32 xc:black PNG24:frames33.png
convert -size 2x1 'xc:rgb(160,10,5)' PNG24:nearred.png
printf 'not a png at all' >fake.png
# wide.png with its image data damaged: the header alone says it is too wide for a picture.
cp wide.png damaged-wide.png
idat=$(grep -obUa IDAT damaged-wide.png | head -n 1 | cut -d: -f1)
printf 'XXXX' | dd of=damaged-wide.png bs=1 seek=$((idat + 8)) conv=notrunc status=none
printf 'untouched' >kept

# check NAME STATUS STDERR -- ARGS...: STDERR is the whole expected standard error ("" for none).
check() {
  local name=$1 status=$2 err=$3
  shift 4
  "$picconv" "$@" >out.txt 2>err.txt
  local got=$?
  [ "$got" = "$status" ] || fail "$name: status $got, expected $status (stderr: $(cat err.txt))"
  [ "$(cat err.txt)" = "$err" ] || fail "$name: stderr [$(cat err.txt)], expected [$err]"
}
hint="(picconv --help shows the usage)"

# Bad command lines: status 2.
check no-args 2 "picconv: no command given $hint" --
check unknown-command 2 "picconv: unknown command 'frob' $hint" -- frob box.icn
check no-file 2 "picconv: to-png wants a file $hint" -- to-png
check two-files 2 "picconv: more than one input file ('box.icn', 'line.icn') $hint" -- to-png box.icn line.icn
check unknown-option 2 "picconv: unknown option '--bogus' $hint" -- to-png box.icn --bogus
check no-value 2 "picconv: --mode wants a value $hint" -- to-png box.icn --mode
check bad-mode 2 "picconv: --mode is 16 or 256, not '17' $hint" -- to-png box.icn --mode 17
check bad-kind 2 "picconv: --kind is picture, icon, iconset or button, not 'blob' $hint" -- from-png red32.png -o x --kind blob --mode 16
check bad-frame 2 "picconv: --frame wants a frame number, not 'x' $hint" -- to-png wheel.icn --frame x
check kind-to-png 2 "picconv: --kind belongs to from-png $hint" -- to-png box.icn --kind icon
check frame-from-png 2 "picconv: --frame belongs to to-png $hint" -- from-png red32.png -o x --kind icon --mode 16 --frame 1
check output-info 2 "picconv: --info writes no file; -o does not belong to it $hint" -- --info box.icn -o x
check from-png-needs-all 2 "picconv: from-png wants -o OUT, --kind and --mode $hint" -- from-png red32.png -o x --kind icon

# Refused or unreadable files: status 1, the file named.
check missing 1 "picconv: none: No such file or directory" -- --info none
check folder 1 "picconv: folder: Is a directory" -- --info folder
check fifo 1 "picconv: fifo: not a regular file" -- to-png fifo
check no-layout 1 "picconv: five: 5 bytes in the layout of no picture, icon, icon set or button file" -- --info five
check other-mode 1 "picconv: box.icn: not a 256-colour file: its 520 bytes are a 16-colour icon" -- --info box.icn --mode 256
check frame-beyond 1 "picconv: wheel.icn: has frames 0 to 7; there is no frame 8" -- to-png wheel.icn --frame 8
check frame-of-icon 1 "picconv: line.icn: --frame applies to icon sets; this is a 256-colour icon" -- to-png line.icn --frame 0
check not-png 1 "picconv: fake.png: not a PNG file" -- from-png fake.png -o kept --kind picture --mode 16
check too-big 1 "picconv: wide.png: a 16-colour picture of 600x200 takes 60006 bytes; a picture holds at most 32767" -- from-png wide.png -o kept --kind picture --mode 16
check too-big-unread 1 "picconv: damaged-wide.png: a 16-colour picture of 600x200 takes 60006 bytes; a picture holds at most 32767" -- from-png damaged-wide.png -o kept --kind picture --mode 16
check icon-size 1 "picconv: red30.png: a 16-colour icon is 32x32, not 30x30" -- from-png red30.png -o kept --kind icon --mode 16
check frames 1 "picconv: frames33.png: 33 frames; an icon set holds at most 32" -- from-png frames33.png -o kept --kind iconset --mode 256
check no-folder 1 "picconv: nowhere/box.png: No such file or directory" -- to-png box.icn -o nowhere/box.png
[ "$(cat kept)" = untouched ] || fail "a refused from-png changed its output"
[ -e nowhere ] && fail "a failed to-png made a folder"

# Done: status 0, nothing on standard error unless colours were not exact.
check help 0 "" -- --help
grep -q "^usage: picconv to-png FILE" out.txt || fail "--help prints no usage"
check version 0 "" -- to-png --version
grep -Eq "^picconv [0-9]+\.[0-9]+\.[0-9]+" out.txt || fail "--version printed [$(cat out.txt)]"
check info 0 "" -- --info wheel.icn
[ "$(cat out.txt)" = "$(printf 'kind: iconset\nmode: 16\nwidth: 32\nheight: 32\nframes: 8\nsize: 4146')" ] ||
  fail "--info wheel.icn printed [$(cat out.txt)]"
check default-name 0 "" -- to-png box.icn
[ -s box.icn.png ] || fail "to-png without -o wrote no box.icn.png"
check one-frame 0 "" -- to-png wheel.icn --frame=3 -o frame3.png
check frame-back 0 "" -- from-png frame3.png -o frame3.icn --kind icon --mode 16
[ "$(stat -c %s frame3.icn)" = 520 ] || fail "frame 3 of the wheel did not make a 16-colour icon"
check exact-rgb 0 "" -- from-png red32.png -o red.icn --kind icon --mode 16
[ "$(od -An -tx1 -j 6 -N 1 red.icn | tr -d ' ')" = 44 ] || fail "red did not become colour 4"
check nearest 0 "picconv: nearred.png: 2 of 2 pixels are not in the 256-colour palette and took the nearest colour" -- from-png nearred.png -o near.btn --kind button --mode 256
check replace 0 "" -- from-png red32.png -o kept --kind picture --mode 16
[ "$(stat -c %s kept)" = 518 ] || fail "from-png did not replace its output"
ls -A | grep -q '\.part$' && fail "a temporary file was left behind"

checks_done
