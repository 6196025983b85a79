#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# cmake --install into a scratch prefix holds the programs, their data folder, man pages, desktop
# entries with icons in the hicolor sizes and the README. The tree still works once moved elsewhere:
# paintbox started in an empty folder shows its tool icons and saves a cut in that folder only.
# Without any data folder paintbox says so in one line and runs on with blank buttons. The uninstall
# target removes what was installed.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
for tool in desktop-file-validate groff; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/deps.sh installs it)"
done

first="$E2E_SCRATCH/first"
cmake --install "$E2E_BUILD" --prefix "$first" >"$E2E_SCRATCH/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(tail -n 5 "$E2E_SCRATCH/install.log")"
# Relocatable: nothing may depend on where it was installed first.
prefix="$E2E_SCRATCH/moved/usr"
mkdir -p "$E2E_SCRATCH/moved"
mv "$first" "$prefix"
if grep -rlF "$first" "$prefix" >/dev/null; then
  e2e_fail "installed files name the first prefix: $(grep -rlF "$first" "$prefix" | head -n 3)"
fi

source "$(dirname "$0")/common_installed.sh"
check_installed_tree "$prefix"

# The uninstall target removes every file the installations put in place (the toolkit's too) and
# the project's own folders, and leaves what was there before.
again="$E2E_SCRATCH/again"
mkdir -p "$again/share/applications"
echo other >"$again/share/applications/other.desktop"
{ cmake --install "$E2E_BUILD" --prefix "$again" && cmake --install "$E2E_BUILD" --prefix "$again" --component development &&
  cmake --build "$E2E_BUILD" --target uninstall; } >"$E2E_SCRATCH/uninstall.log" 2>&1 ||
  e2e_fail "install and uninstall: $(tail -n 5 "$E2E_SCRATCH/uninstall.log")"
[ "$(cd "$again" && find . -type f)" = ./share/applications/other.desktop ] ||
  e2e_fail "uninstall left: $(cd "$again" && find . -type f | head -n 5)"
[ -z "$(cd "$again" && find . -type d \( -name paintbox -o -name uikit -o -name libuikit-dev \))" ] ||
  e2e_fail "uninstall left the project's folders: $(cd "$again" && find . -type d -name '*uikit*' -o -type d -name paintbox)"

e2e_start_xvfb 1280x1024x24
check_paintbox_runs "$prefix"

# An executable with no data folder beside it, in a folder without icons: one line on standard
# error names what is missing and where it looked; the program runs on with blank buttons.
mkdir -p "$E2E_SCRATCH/lonely/bin" "$E2E_SCRATCH/empty"
cp "$prefix/bin/paintbox" "$E2E_SCRATCH/lonely/bin/"
e2e_start_at "$E2E_SCRATCH/empty" "$E2E_SCRATCH/lonely/bin/paintbox"
e2e_find_window paintbox
e2e_wait_paintbox
[ "$(e2e_pixel ready 42 72)" != "85 85 255" ] || e2e_fail "a tool icon was drawn without icon files"
[ "$(e2e_stderr | wc -l)" = 1 ] || e2e_fail "expected one line on standard error, got: $(e2e_stderr)"
e2e_stderr | grep -q "^paintbox: no icon or button files found (painter.icn and 9 more) in the current folder, .*lonely/share/paintbox, .*lonely/run" ||
  e2e_fail "unexpected message: $(e2e_stderr)"
e2e_stop TERM
e2e_expect_status 0
e2e_pass
