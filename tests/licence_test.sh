#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# licence_test.sh SOURCE_DIR: every source file the repository tracks names its licence in its first
# lines (after a #! or <!DOCTYPE line), so a file added without it is found before it ships.
set -u
cd "$1" || exit 1
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 0; }
[ -f LICENSE ] || { echo "LICENSE is missing"; exit 1; }
missing=0
while IFS= read -r f; do
  [ -f "$f" ] && [ ! -L "$f" ] || continue
  case "$f" in
    tests/fuzz/seeds/*) continue ;;
    *.cpp | *.h | *.js | *.py | *.sh | *.cmake | *.css | *.html | *.cpp.in | *.h.in | *.html.in | \
      CMakeLists.txt | */CMakeLists.txt) ;;
    *) continue ;;
  esac
  if ! head -n 2 "$f" | grep -q 'SPDX-License-Identifier: MIT'; then
    echo "$f: no SPDX-License-Identifier line at the top"
    missing=1
  fi
done < <(git ls-files)
exit "$missing"
