#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# hello_test.sh BUILD_DIR SOURCE_DIR CXX: installs the toolkit (the development component, which a
# plain installation leaves out) from BUILD_DIR into a scratch prefix,
# builds examples/hello against it out of tree, once through find_package(uikit) and once through
# pkg-config, and plays its scenario to both builds with --replay.
set -eu
build=$(realpath "$1") source=$(realpath "$2") cxx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
hello=$source/examples/hello

cmake --install "$build" --prefix "$prefix" --component development >"$work/install.log"

# Every installed header compiles on its own without warnings, so none needs a header that stays
# out of the install; internal headers are not installed.
headers=$(cd "$prefix/include" && find . -name '*.h' | sed 's|^\./||' | sort)
[ -n "$headers" ] || { echo "FAIL: no headers installed"; exit 1; }
for h in $headers; do
  printf '#include "%s"\n' "$h" >"$work/${h//\//_}.cpp"
done
if ! ls "$work"/*.h.cpp | xargs -P "$(nproc)" -I{} \
     "$cxx" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I"$prefix/include" {} 2>"$work/headers.log"; then
  echo "FAIL: an installed header does not compile on its own:"
  cat "$work/headers.log"
  exit 1
fi
for internal in machine/dos/pc.h machine/graphics/canvas.h machine/host/sdl/sdl_window.h \
                uikit/controls/press_test.h machine/scenario/runner.h; do
  if [ -e "$prefix/include/$internal" ]; then
    echo "FAIL: the internal header $internal is installed"
    exit 1
  fi
done

# Programs written against the entry's former place still find it.
for former in machine/host/entry/program_entry.h machine/host/entry/program_info.h; do
  [ -e "$prefix/include/$former" ] || { echo "FAIL: $former is not installed"; exit 1; }
done

# play NAME EXECUTABLE: the program names its own version, its scenario passes, and a failure of
# the scenario is seen as one.
play() {
  "$2" --version | grep -q '^hello 1\.0 (uikit [0-9]' || { echo "FAIL $1: --version: $("$2" --version)"; exit 1; }
  (cd "$work" && "$2" --replay "$hello/clicks.scn") || { echo "FAIL $1: the scenario did not pass"; exit 1; }
  sed 's/ 0 23$/ 0 36/' "$hello/clicks.scn" >"$work/wrong.scn"
  local status=0
  (cd "$work" && "$2" --replay "$work/wrong.scn" 2>/dev/null) || status=$?
  [ "$status" = 1 ] || { echo "FAIL $1: a wrong count gave status $status, not 1"; exit 1; }
}

cmake -S "$hello" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  >"$work/configure.log" || { cat "$work/configure.log"; echo "FAIL: find_package(uikit)"; exit 1; }
cmake --build "$work/cmake-build" >"$work/build.log" || { cat "$work/build.log"; echo "FAIL: cmake build"; exit 1; }
play find_package "$work/cmake-build/hello"

pc=$(find "$prefix/lib" -name uikit.pc)
[ -n "$pc" ] || { echo "FAIL: no uikit.pc installed"; exit 1; }
flags=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags --libs uikit)
mkdir "$work/pkg-config-build"
# shellcheck disable=SC2086
"$cxx" -std=c++20 -Wall -Wextra -Werror "$hello/main.cpp" $flags -o "$work/pkg-config-build/hello"
play pkg-config "$work/pkg-config-build/hello"
