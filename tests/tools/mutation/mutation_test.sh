#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# mutation_test.sh SOURCE_DIR: scripts/mutation.py --list plants the one-line faults its rules name
# in code, and none in comments or strings; a copy synced from a changed file is rebuilt.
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
# A file changed in the tree is newer than what was built from the copy's old content, whatever
# time the tree's file has: else the next build keeps the old objects and judges a stale program.
python3 - <<'PY' || fail=1
import os, sys, tempfile, time
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, "scripts")
import mutation
with tempfile.TemporaryDirectory() as tmp:
    tree, copy = os.path.join(tmp, "tree"), os.path.join(tmp, "copy")
    source = os.path.join(tree, "a.cpp")
    os.makedirs(tree)
    with open(source, "w") as f:
        f.write("int a = 1;\n")
    mutation.sync_tree(tree, copy, ["a.cpp"])
    built = time.time() - 50  # the copy's objects were built 50 s ago
    with open(source, "w") as f:
        f.write("int a = 2;\n")
    os.utime(source, (built - 5, built - 5))  # the tree's file was changed before that build
    mutation.sync_tree(tree, copy, ["a.cpp"])
    if open(os.path.join(copy, "a.cpp")).read() != "int a = 2;\n":
        sys.exit("the copy did not get the changed file")
    if os.path.getmtime(os.path.join(copy, "a.cpp")) <= built:
        sys.exit("the changed file in the copy is older than the objects built from it")
PY
exit "$fail"
