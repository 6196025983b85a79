#!/usr/bin/env bash
# build.sh [BUILD_DIR [cmake options...]]: installs what is missing, configures and builds.
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=${1:-build}
shift || true
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
