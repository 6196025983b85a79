#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# mkpicture_test.sh MKPICTURE: the file layouts of each format, and sources that are refused with
# the file and line named and no output written.
source "$(dirname "$0")/../../support/shell_checks.sh"
mkpicture=${1:?mkpicture binary}

# rows W H CHAR: H rows of W copies of CHAR.
rows() {
  local i line
  printf -v line "%${1}s" ""
  line=${line// /$3}
  for ((i = 0; i < $2; i++)); do echo "$line"; done
}
# frames N W H: N frames of W x H.
frames() {
  local i
  for i in $(seq "$1"); do
    echo frame
    rows "$2" "$3" "$((i % 10))"
  done
}

# Accepted sources: format, source body, file size, leading bytes (hex).
check_ok() {
  local name=$1 size=$2 head=$3 src="$work/$1.txt" out="$work/$1.out"
  if ! "$mkpicture" "$src" "$out" 2>"$work/err"; then
    fail "$name: refused: $(cat "$work/err")"
    return
  fi
  local got_size got_head
  got_size=$(stat -c %s "$out")
  got_head=$(head -c $((${#head} / 2)) "$out" | od -An -tx1 | tr -d ' \n')
  [ "$got_size" = "$size" ] || fail "$name: $got_size bytes, expected $size"
  [ "$got_head" = "$head" ] || fail "$name: starts $got_head, expected $head"
}

{ echo "# a comment"; echo "format icn640"; frames 1 32 32; } >"$work/icn640.txt"
check_ok icn640 520 00001f001f00
{ echo "format icn320"; frames 1 20 16; } >"$work/icn320.txt"
check_ok icn320 390 13000f00
{ echo "format btn640"; echo "key X 12"; echo frame; printf '.X1\n2a.\n'; } >"$work/btn640.txt"
check_ok btn640 14 02000100
{ echo "format btn320"; echo "key @ 200"; echo frame; rows 20 20 @; } >"$work/btn320.txt"
check_ok btn320 486 13001300
{ echo "format iconset640"; frames 3 32 32; } >"$work/iconset640.txt"
check_ok iconset640 1556 02001f001f00
{ echo "format iconset320"; frames 2 32 32; } >"$work/iconset320.txt"
check_ok iconset320 2062 01001f001f00

# Refused sources: name, the line the message must name, source body.
check_refused() {
  local name=$1 line=$2 src="$work/$1.txt" out="$work/$1.out"
  "$mkpicture" "$src" "$out" 2>"$work/err"
  local status=$?
  [ "$status" = 1 ] || fail "$name: exit status $status, expected 1"
  grep -q "^$src:$line: " "$work/err" || fail "$name: message '$(cat "$work/err")' does not name $src:$line"
  [ ! -e "$out" ] || fail "$name: wrote an output file"
}

printf 'format icn999\nframe\n.\n' >"$work/unknown_format.txt"
check_refused unknown_format 1
printf 'format btn640\nframe\n...\n..\n' >"$work/ragged.txt"
check_refused ragged 4
printf 'format btn640\nframe\n.Q.\n' >"$work/unknown_char.txt"
check_refused unknown_char 3
{ echo "format icn640"; frames 1 32 31; } >"$work/short_icon.txt"
check_refused short_icon 2
{ echo "format btn640"; frames 1 21 5; } >"$work/wide_button.txt"
check_refused wide_button 2
{ echo "format icn640"; frames 2 32 32; } >"$work/two_frames.txt"
check_refused two_frames 35
{ echo "format iconset640"; frames 33 32 32; } >"$work/many_frames.txt"
check_refused many_frames $((2 + 32 * 33))
printf 'format btn640\nkey X 16\nframe\nX\n' >"$work/colour_beyond_mode.txt"
check_refused colour_beyond_mode 4
printf 'format btn640\nkey X red\nframe\nX\n' >"$work/key_not_a_number.txt"
check_refused key_not_a_number 2
printf 'format btn640\n..\n' >"$work/row_before_frame.txt"
check_refused row_before_frame 2
printf 'format btn640\n frame\n.\n' >"$work/indented_frame.txt"  # a directive starts its line
check_refused indented_frame 2

# A wrong command line or a missing source: status 1 and the reason.
"$mkpicture" "$work/btn640.txt" 2>"$work/err"
[ "$?" = 1 ] && [ "$(cat "$work/err")" = "usage: mkpicture SOURCE OUTPUT" ] || fail "usage: $(cat "$work/err")"
"$mkpicture" "$work/none.txt" "$work/none.out" 2>"$work/err"
[ "$?" = 1 ] && [ "$(cat "$work/err")" = "$work/none.txt: cannot open" ] || fail "missing source: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "mkpicture: all cases passed"
checks_done
