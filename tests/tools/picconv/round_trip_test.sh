#!/usr/bin/env bash
# round_trip_test.sh PICCONV RUN_DIR REPLAY SCENARIO_DIR: to-png then from-png gives back the same
# bytes for every file of the run folder, and for every file the programs save in their scenarios.
set -u
picconv=$(realpath "${1:?picconv binary}")
rundir=$(cd "${2:?run folder}" && pwd)
replay=$(realpath "${3:?replay binary}")
scenarios=$(cd "${4:?scenario folder}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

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
for file in "$rundir"/*; do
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

[ "$failures" -eq 0 ]
