#!/usr/bin/env bash
# run.sh [paintbox|cutedit|tour]: builds, then starts the program in its window, in BUILD/run/.
set -eu
cd "$(dirname "$0")/.."
program=${1:-paintbox}
bash scripts/build.sh build
cd build/run
exec ../bin/"$program"
