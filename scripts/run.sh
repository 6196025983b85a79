#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run.sh [paintbox|cutedit|tour [OPTION...]]: builds the program and its data when a source changed
# since the last run (installing first only the packages that needs), then starts it in the
# pictures folder, as the desktop menu does (--in-pictures-folder), where it reads and saves your
# files. A ~/paintbox-pictures of earlier versions stays in use while it exists; PAINTBOX_PICTURES
# names another folder. The options go to the program (--fullscreen, --scale N, --help).
set -eu
cd "$(dirname "$0")/.."
program=${1:-paintbox}
shift || true
case "$program" in
  paintbox | cutedit | tour) ;;
  *)
    echo "run.sh: no program '$program' (paintbox, cutedit or tour)" >&2
    exit 2
    ;;
esac
executable="$PWD/build/bin/$program"
# Nothing to build when no file or folder of the sources (a file added or removed changes its
# folder) is newer than the last build made here.
stamp=build/run-$program.stamp
if [ ! -x "$executable" ] || [ ! -f "$stamp" ] ||
   [ -n "$(find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o -newer "$stamp" -print -quit)" ]; then
  bash scripts/deps.sh run
  # A build folder made here leaves the tests out; one made by the test command keeps them.
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DUIKIT_TESTS=OFF -DUIKIT_BENCHMARKS=OFF >/dev/null
  fi
  # Marked before building, so that a file changed while it builds is built next time.
  touch "$stamp.new"
  set -o pipefail
  cmake --build build -j "${UIKIT_JOBS:-$(nproc)}" --target "$program" data app_icons | { grep -v 'Built target' || true; }
  set +o pipefail
  mv "$stamp.new" "$stamp"
fi

if [ -n "${PAINTBOX_PICTURES:-}" ]; then
  mkdir -p "$PAINTBOX_PICTURES"
  cd "$PAINTBOX_PICTURES"
  echo "$program: your pictures are in $PWD (PAINTBOX_PICTURES)"
  exec "$executable" "$@"
fi
# The program's --help names its pictures folder on the line after "made on first use:".
folder=$("$executable" --help | awk 'named { sub(/^ +/, ""); print; exit } /made on first use:$/ { named = 1 }')
old="$HOME/paintbox-pictures"
if [ -d "$old" ]; then
  cd "$old"
  echo "$program: your pictures are in $old, as before; move them to $folder and remove the old folder to work there"
  exec "$executable" "$@"
fi
echo "$program: your pictures are in $folder"
exec "$executable" --in-pictures-folder "$@"
