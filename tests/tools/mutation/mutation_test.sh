#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# mutation_test.sh SOURCE_DIR: scripts/mutation.py --list plants the one-line faults its rules name
# in code, and none in comments or strings.
set -u
cd "$1" || exit 1
out=$(python3 scripts/mutation.py --list tests/tools/mutation/planted.cpp) || { echo "mutation.py failed"; exit 1; }
fail=0
# Each planted line that must be among the mutants.
while IFS= read -r line; do
  grep -qxF -- "+$line" <<<"$out" || { echo "missing mutant: $line"; fail=1; }
done <<'MUTANTS'
  if (a <= b && b != 3) return a + 1;
  if (a < b && b == 3) return a + 1;
  if (a < b || b != 3) return a + 1;
  if (a < b && b != 3) return a - 1;
  if (a < b && b != 4) return a + 1;
  if (!(a < b && b != 3)) return a + 1;
  return 1;
MUTANTS
# Lines 1-3 are a comment and a string: nothing may be planted there.
if grep -E '^@@ -[123] ' <<<"$out"; then
  echo "a mutant was planted in a comment or a string"
  fail=1
fi
exit "$fail"
