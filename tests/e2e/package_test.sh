#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# cpack -G DEB makes the paintbox package: its control fields name SDL2 and libpng among the
# dependencies and describe it, it holds the installed tree under /usr and no development files,
# and unpacked with dpkg -x its paintbox runs from an empty folder (icons shown, a cut saved there).
# lintian, when installed, finds no error and no warning in either package.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/deps.sh installs it)"
done

out="$E2E_SCRATCH/packages"
(cd "$E2E_BUILD" && cpack -G DEB -B "$out") >"$E2E_SCRATCH/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(tail -n 5 "$E2E_SCRATCH/cpack.log")"
deb=$(ls "$out"/paintbox_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || e2e_fail "no paintbox package in $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = paintbox ] || e2e_fail "Package: $(field Package)"
[ "$(field Section)" = graphics ] || e2e_fail "Section: $(field Section)"
[ "$(field Version)" = "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$E2E_BUILD/CMakeCache.txt")" ] ||
  e2e_fail "Version: $(field Version)"
for dep in libsdl2-2.0-0 libpng16-16 libstdc++6; do
  field Depends | tr ',' '\n' | grep -q "^ *$dep " || e2e_fail "Depends lacks $dep: $(field Depends)"
done
[ "$(field Description | head -n 1)" = "16-colour paint program and 256-colour cut-out editor" ] ||
  e2e_fail "Description: $(field Description | head -n 1)"
field Description | grep -q "cutedit" || e2e_fail "the long description does not name cutedit"

dev=$(ls "$out"/libuikit-dev_*.deb 2>/dev/null | head -n 1)
[ -n "$dev" ] || e2e_fail "no libuikit-dev package in $(ls "$out")"
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" "$dev" >"$E2E_SCRATCH/lintian.log" 2>&1 ||
    e2e_fail "lintian: $(grep -E '^(E|W):' "$E2E_SCRATCH/lintian.log" | head -n 5)"
else
  echo "lintian is not installed: the packages are not checked with it"
fi
# The toolkit's library lies in the multiarch folder, stripped of its debugging information.
dpkg-deb -c "$dev" | awk '{print $6}' | grep -qx "\./usr/lib/$(gcc -print-multiarch)/libuikit\.a" ||
  e2e_fail "libuikit.a is not in /usr/lib/$(gcc -print-multiarch)"
dpkg -x "$dev" "$E2E_SCRATCH/dev"
objdump -h "$E2E_SCRATCH"/dev/usr/lib/*/libuikit.a | grep -q '\.debug_' && e2e_fail "libuikit.a keeps debugging information"

dpkg-deb -c "$deb" | awk '{print $6}' >"$E2E_SCRATCH/contents"
grep -v '^\./usr/' "$E2E_SCRATCH/contents" | grep -vx '\./' >"$E2E_SCRATCH/outside" || true
[ ! -s "$E2E_SCRATCH/outside" ] || e2e_fail "files outside /usr: $(head -n 3 "$E2E_SCRATCH/outside")"
if grep -E '^\./usr/(include|lib)/' "$E2E_SCRATCH/contents" >"$E2E_SCRATCH/dev"; then
  e2e_fail "development files in the program package: $(head -n 3 "$E2E_SCRATCH/dev")"
fi

dpkg -x "$deb" "$E2E_SCRATCH/unpacked"
source "$(dirname "$0")/common_installed.sh"
check_installed_tree "$E2E_SCRATCH/unpacked/usr"
# Stripped, so the package stays small.
file "$E2E_SCRATCH/unpacked/usr/bin/uikit-tour" | grep -q "not stripped" && e2e_fail "uikit-tour is not stripped"

e2e_start_xvfb 1280x1024x24
check_paintbox_runs "$E2E_SCRATCH/unpacked/usr"
e2e_pass
