#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# deps.sh [run|package]: installs the Debian packages that are missing. With "run", only what
# building and running the programs needs (scripts/run.sh); with "package", that and what
# `cpack -G DEB` needs; otherwise also everything the tests need.
set -eu
packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev zlib1g-dev libgif-dev)
case "${1:-}" in
  run) ;;
  package) packages+=(dpkg-dev file) ;;
  *)
    packages+=(libx11-dev libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xdotool x11-utils x11-xserver-utils imagemagick doxygen clang libclang-rt-14-dev llvm
               emscripten chromium python3
               desktop-file-utils dpkg-dev file groff-base appstream lintian)
    ;;
esac
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | sed -n 's/ install ok installed$//p' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
