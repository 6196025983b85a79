#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# measure_timelapse.sh [BUILD_DIR [SECONDS]]: what a time-lapse costs: a paintbox session of
# SECONDS (default 60) of drawing (pencil strokes with a move every 1/30 s, lines, boxes, ellipses
# and spray, a tool every two seconds) replayed headless without and with --gif (10 pictures a
# second), and with --gif --fps 25; the time each run takes, and the GIF's size and frames. Not a
# test: the figures depend on the machine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$build/run/." "$work/"
cd "$work"

# The tool buttons (pencil, line, box, ellipse, spray) and a stroke for each, across the drawing area.
awk -v seconds="$seconds" 'BEGIN {
  print "wait 1500"
  split("20 40|20 75|20 140|20 105|55 40", tools, "|")
  t = 1500
  for (k = 0; t + 2000 <= seconds * 1000; k++) {
    split(tools[k % 5 + 1], at, " ")
    printf "at %d click left %d %d\n", t, at[1], at[2]
    x = 120 + (k * 97) % 460; y = 70 + (k * 61) % 360
    printf "move %d %d\npress left\n", x, y
    # Two seconds a stroke: a move every 1/30 s along a wandering path.
    for (i = 1; i <= 55; i++) {
      printf "at %d move %d %d\n", t + 100 + i * 33, 110 + (x + i * 7 * (k % 3 + 1)) % 500, 60 + (y + i * 5) % 390
    }
    printf "release left\n"
    t += 2000
  }
  printf "at %d expect running\n", seconds * 1000
}' >session.scn

# run NAME ARGS...: the replay's wall-clock time in ms.
run() {
  local start end
  start=$(date +%s%N)
  "$build/bin/replay" paintbox session.scn "$@" >/dev/null 2>err.txt || { cat err.txt >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

plain=$(run)
gif=$(run --gif session.gif)
gif_size=$(wc -c <session.gif)
gif_frames=$(identify -format '%n\n' session.gif | head -n 1)
fast=$(run --gif fast.gif --fps 25)
fast_size=$(wc -c <fast.gif)
fast_frames=$(identify -format '%n\n' fast.gif | head -n 1)
wav=$(run --wav session.wav)
echo "a ${seconds} s paintbox drawing session ($(grep -c ' move ' session.scn) moves), replayed:"
echo "  without a GIF:      ${plain} ms"
echo "  --gif (10 a second): ${gif} ms, ${gif_size} bytes, ${gif_frames} frames"
echo "  --gif --fps 25:      ${fast} ms, ${fast_size} bytes, ${fast_frames} frames"
echo "  --wav:               ${wav} ms, $(wc -c <session.wav) bytes"
