#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# mkappicon_test.sh MKAPPICON: an indexed picture becomes an indexed square icon of the size asked
# (centred on its top-left colour when not square, enlarged or reduced pixel by pixel), and what is
# refused, with the reason and no file written.
source "$(dirname "$0")/../../support/shell_checks.sh"
mkappicon=$(realpath "${1:?mkappicon binary}")
cd "$work" || exit 2

convert -size 1x1 xc:red xc:blue +append PNG8:wide.png
convert -size 1x1 xc:red xc:lime xc:blue -append PNG8:tall.png
convert -size 4x4 xc:red -fill blue -draw "point 3 1" -fill lime -draw "point 1 3" PNG8:square.png
convert -size 2x2 xc:red PNG24:rgb.png
printf 'not a png' >fake.png
mkdir folder

# check_icon NAME IN SIZE PIXELS: PIXELS are the icon's rows of r, g and b (red, lime, blue).
check_icon() {
  local name=$1 in=$2 size=$3 want=$4
  rm -f out.png
  if ! "$mkappicon" "$in" out.png "$size" 2>err.txt; then
    fail "$name: refused: $(cat err.txt)"
    return
  fi
  local got
  got=$(convert out.png -depth 8 rgb:- | od -An -tx1 -v -w3 | tr -d ' ' |
    sed 's/^ff0000$/r/; s/^00ff00$/g/; s/^0000ff$/b/' | tr -d '\n')
  [ "$got" = "${want// /}" ] || fail "$name: pixels $got, expected ${want// /}"
  [ "$(identify -format '%wx%h' out.png)" = "${size}x$size" ] || fail "$name: $(identify out.png)"
  # Colour type 3: an indexed PNG, as the programs' icons are.
  [ "$(od -An -tx1 -j25 -N1 out.png | tr -d ' ')" = 03 ] || fail "$name: not an indexed PNG"
}
check_icon wide-enlarged wide.png 4 "rrbb rrbb rrrr rrrr"
check_icon tall-centred tall.png 3 "rrr rgr rbr"
check_icon square-reduced square.png 2 "rb gr"
check_icon one-pixel square.png 1 "r"

# check_refused NAME MESSAGE ARGS...: status 1, one line naming the cause, no output.
check_refused() {
  local name=$1 message=$2
  shift 2
  rm -f o.png
  "$mkappicon" "$@" >out.txt 2>err.txt
  local status=$?
  [ "$status" = 1 ] || fail "$name: exit status $status, expected 1"
  [ "$(cat err.txt)" = "mkappicon: $message" ] || fail "$name: stderr [$(cat err.txt)], expected [mkappicon: $message]"
  [ ! -e o.png ] || fail "$name: wrote an output file"
}
check_refused usage "usage: mkappicon IN.png OUT.png SIZE" wide.png o.png
check_refused size-zero "size must be 1 to 1024, not 0" wide.png o.png 0
check_refused size-large "size must be 1 to 1024, not 1025" wide.png o.png 1025
check_refused size-text "size must be 1 to 1024, not 12x" wide.png o.png 12x
check_refused missing "cannot read none.png: No such file or directory" none.png o.png 4
check_refused folder "cannot read folder: Is a directory" folder o.png 4
check_refused not-png "fake.png: not a PNG file" fake.png o.png 4
check_refused not-indexed "rgb.png: not an indexed picture" rgb.png o.png 4
check_refused no-folder "cannot write no/such/o.png: No such file or directory" wide.png no/such/o.png 4

checks_done
