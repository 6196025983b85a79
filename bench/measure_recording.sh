#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# measure_recording.sh [BUILD_DIR [SECONDS]]: the size of a paintbox recording (--record) of
# SECONDS (default 60) of drawing with the pencil under Xvfb, the pointer moving 60 times a second
# with the button held, and whether it replays. Not a test: the figures depend on the machine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
seconds=${2:-60}
source "$here/../tests/e2e/common.sh"
e2e_init "$build"
e2e_start_xvfb 1280x1024x24

e2e_start paintbox --scale 2 --record drawing.scn
e2e_find_window paintbox
sleep 2
# A wandering stroke over the drawing area (page (102, 52) to (617, 457)), one move every 1/60 s.
e2e_move 300 200
e2e_down
n=$((seconds * 60))
args=()
for i in $(seq 0 $((n - 1))); do
  args+=(mousemove --window "$E2E_WID" $((220 + (i * 7) % 1000)) $((120 + (i * 3) % 780)) sleep 0.0166)
done
xdotool "${args[@]}"
e2e_up
e2e_move 1270 970
e2e_drag 20 10 60 98 # Main, Quit
e2e_wait 10
scn="$(e2e_run_dir)/drawing.scn"
lines=$(wc -l <"$scn")
bytes=$(wc -c <"$scn")
moves=$(grep -c ' move ' "$scn")
echo "recording of ${seconds} s of drawing: $lines lines, $moves moves, $bytes bytes" \
  "($((bytes / seconds)) bytes a second; the pointer moved $n times)"
play=$(mktemp -d)
cp -R "$build/run/." "$play/"
start=$(date +%s%N)
if (cd "$play" && "$build/bin/replay" paintbox "$scn" >/dev/null 2>"$play/err"); then
  echo "replayed in $((($(date +%s%N) - start) / 1000000)) ms"
else
  echo "the replay failed: $(cat "$play/err")"
fi
rm -rf "$play"
