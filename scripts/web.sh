#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# web.sh: installs what is missing, then builds the browser site in build-web/site/ (the data files
# and icons are made by the native build's tools).
# web.sh serve [PORT]: serves build-web/site/ on 127.0.0.1 (port 8000 unless given).
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" = serve ]; then
  port=${2:-8000}
  [ -f build-web/site/index.html ] || { echo "no site yet: run bash scripts/web.sh first" >&2; exit 1; }
  echo "Serving the site at http://127.0.0.1:$port/ (Ctrl+C stops)"
  # The server's own "Serving HTTP on ..." line would say it again; its request log (on standard
  # error) stays.
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site >/dev/null
fi

bash scripts/deps.sh
# emcc runs its JavaScript tools with the first node on PATH; when that node is not Debian's it does
# not see Debian's node modules (acorn), so name their folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${UIKIT_JOBS:-$(nproc)}
# The data files and icons are made by the native build's mkpicture, picconv and mkappicon (a build
# folder made here leaves the tests out; one made by the test command keeps them).
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DUIKIT_TESTS=OFF -DUIKIT_BENCHMARKS=OFF >/dev/null
fi
cmake --build build -j "$jobs" --target mkpicture picconv mkappicon >/dev/null
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DUIKIT_MKPICTURE="$PWD/build/bin/mkpicture" -DUIKIT_PICCONV="$PWD/build/bin/picconv" \
  -DUIKIT_MKAPPICON="$PWD/build/bin/mkappicon" >/dev/null
cmake --build build-web -j "$jobs"
echo "Site built in build-web/site/ (bash scripts/web.sh serve)"
