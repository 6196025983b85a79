#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# round_trip_test.sh PICCONV RUN_DIR REPLAY SCENARIO_DIR: to-png then from-png gives back the same
# bytes for every file of the run folder, and for every file the programs save in their scenarios.
source "$(dirname "$0")/../../support/shell_checks.sh"
picconv=$(realpath "${1:?picconv binary}")
rundir=$(cd "${2:?run folder}" && pwd)
replay=$(realpath "${3:?replay binary}")
scenarios=$(cd "${4:?scenario folder}" && pwd)

# round_trip FILE: --info names the kind and mode that from-png needs to make the file again.
round_trip() {
  local file=$1 png="$work/trip.png" back="$work/trip.back" info kind mode
  if ! info=$("$picconv" --info "$file" 2>&1); then
    fail "$file: $info"
    return
  fi
  kind=$(sed -n 's/^kind: //p' <<<"$info")
  mode=$(sed -n 's/^mode: //p' <<<"$info")
  "$picconv" to-png "$file" -o "$png" || { fail "$file: to-png failed"; return; }
  "$picconv" from-png "$png" -o "$back" --kind "$kind" --mode "$mode" || { fail "$file: from-png failed"; return; }
  cmp -s "$file" "$back" || fail "$file ($kind, $mode colours): the round trip changed its bytes"
  rm -f "$png" "$back"
}

count=0
# The icon and button files (the run folder's window icons are PNGs already).
for file in "$rundir"/*.icn "$rundir"/*.btn; do
  [ -f "$file" ] || continue
  round_trip "$file"
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "the run folder holds no files"

# Each program's scenarios run in a fresh copy of the run folder; what they leave that the run
# folder does not hold (or holds otherwise) is a file the program saved.
for program in paintbox cutedit tour; do
  saved=0
  for scn in "$scenarios/$program"/*.scn; do
    play="$work/play"
    rm -rf "$play"
    mkdir -p "$play"
    cp -a "$rundir/." "$play/"
    (cd "$play" && "$replay" "$program" "$scn" >/dev/null 2>&1)
    while IFS= read -r -d '' file; do
      name=${file#"$play/"}
      cmp -s "$file" "$rundir/$name" 2>/dev/null && continue
      round_trip "$file"
      saved=$((saved + 1))
    done < <(find "$play" -type f -print0)
  done
  [ "$saved" -gt 0 ] || fail "no scenario of $program saved a file"
  echo "$program: $saved saved files"
done

# PNGs drawn elsewhere, turned into the programs' files, show in the programs: a picture loaded by
# paintbox's Main/Load, a ".cut" file drawn by cutedit's getter, and an icon that replaces a tool's.
# The PNG's red and yellow are colours 4 and 14 of both palettes, its green colour 2.
convert -size 10x10 'xc:rgb(170,0,0)' -size 10x10 'xc:rgb(255,255,85)' +append "$work/logo.png"
convert -size 20x16 'xc:rgb(0,170,0)' "$work/green.png"
# shows PROGRAM SCENARIO_LINES...: runs the lines (after the start-up) in the folder "$work/play".
shows() {
  local program=$1 out
  shift
  printf '%s\n' "wait 1500" "$@" >"$work/shows.scn"
  out=$(cd "$work/play" && "$replay" "$program" "$work/shows.scn" 2>&1) || fail "$program: $out"
}
rm -rf "$work/play" && mkdir -p "$work/play" && cp -a "$rundir/." "$work/play/"
"$picconv" from-png "$work/logo.png" -o "$work/play/logo" --kind picture --mode 16 || fail "logo for paintbox"
shows paintbox "move 10 5" "press left" "glide 30 34 3" "release left" "type logo" "key Enter" \
  "expect pixels 110 60 119 69 4" "expect pixels 120 60 129 69 14" "expect pixels 130 60 140 70 0"
"$picconv" from-png "$work/logo.png" -o "$work/play/sprite.cut" --kind picture --mode 256 || fail "sprite for cutedit"
"$picconv" from-png "$work/green.png" -o "$work/play/paint.icn" --kind icon --mode 256 || fail "icon for cutedit"
shows cutedit "expect pixels 33 30 52 45 2" "click left 40 160" "type sprite" "key Enter" \
  "expect pixels 66 26 75 35 4" "expect pixels 76 26 85 35 14" "expect pixels 86 26 96 36 0"

checks_done
