#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# build.sh [BUILD_DIR [cmake options...]]: installs what is missing, configures and builds (UIKIT_JOBS
# sets the parallel jobs, by default one per processor).
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=${1:-build}
shift || true
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "${UIKIT_JOBS:-$(nproc)}"
