#!/usr/bin/env bash
# run.sh [paintbox|cutedit|tour [OPTION...]]: builds the program and its data (installing first only
# the packages that needs), then starts it in the pictures folder, where it reads and saves your
# files: $PAINTBOX_PICTURES, by default ~/paintbox-pictures, outside the build. The options go to the
# program (--fullscreen, --scale N, --help).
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
bash scripts/deps.sh run
# A build folder made here leaves the tests out; one made by the test command keeps them.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -DUIKIT_TESTS=OFF -DUIKIT_BENCHMARKS=OFF >/dev/null
fi
cmake --build build -j "$(nproc)" --target "$program" data app_icons
executable="$PWD/build/bin/$program"
pictures=${PAINTBOX_PICTURES:-$HOME/paintbox-pictures}
mkdir -p "$pictures"
echo "$program: your pictures are in $pictures (PAINTBOX_PICTURES=FOLDER chooses another)"
cd "$pictures"
exec "$executable" "$@"
