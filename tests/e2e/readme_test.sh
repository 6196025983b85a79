#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's commands work as written: every command block marked "<!-- readme-test -->" runs, in
# the README's order, as one bash script from the root of a fresh copy of the sources (so its build
# starts from nothing), with a scratch home folder and temporary folder, and must end with status
# 0. In a block marked "<!-- readme-test: window -->" each line starts a program in a window: it
# runs under Xvfb, its window must appear, and closed like a window manager closes it, it must end
# with status 0. Then run.sh, with nothing left to build, says one line.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# The blocks, each as "KIND<TAB>LINE" lines and a line "--" after it: KIND is "run" or "window".
blocks() {
  awk '
    /^<!-- readme-test(: window)? -->$/ {
      if (inside) print "--"
      kind = ($0 ~ /window/) ? "window" : "run"; wanted = 1; inside = 0; next
    }
    wanted && /^$/ && !inside { next }
    wanted && /^    / { inside = 1; print kind "\t" substr($0, 5); next }
    inside && /^$/ { print kind "\t"; next }
    wanted { if (inside) print "--"; wanted = 0; inside = 0 }
    END { if (inside) print "--" }
  ' "$1"
}

src="$E2E_SCRATCH/src"
mkdir -p "$src" "$E2E_SCRATCH/home" "$E2E_SCRATCH/tmp"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude=./.cache -cf - . | tar -C "$src" -xf -
export HOME="$E2E_SCRATCH/home" TMPDIR="$E2E_SCRATCH/tmp"
unset PAINTBOX_PICTURES XDG_CONFIG_HOME
blocks "$src/README.md" >"$E2E_SCRATCH/blocks"
# Every mark is followed by its block.
marks=$(grep -c '^<!-- readme-test' "$src/README.md")
[ "$marks" -gt 0 ] && [ "$(grep -c '^--$' "$E2E_SCRATCH/blocks")" = "$marks" ] ||
  e2e_fail "$marks marks in the README, but these blocks: $(cat "$E2E_SCRATCH/blocks")"

e2e_start_xvfb 1280x1024x24
n=0
script=""
kind=""
while IFS= read -r line; do
  if [ "$line" = "--" ]; then
    n=$((n + 1))
    if [ "$kind" = run ]; then
      printf 'set -eu\n%s\n' "$script" >"$E2E_SCRATCH/block$n.sh"
      (cd "$src" && bash "$E2E_SCRATCH/block$n.sh") >"$E2E_SCRATCH/block$n.log" 2>&1 ||
        e2e_fail "README block $n failed:
$script
$(tail -n 15 "$E2E_SCRATCH/block$n.log")"
    else
      while IFS= read -r command; do
        [ -n "$command" ] || continue
        # The first window of a fresh copy waits for its build.
        e2e_start_at "$src" "$(command -v bash)" -c "$command"
        e2e_find_window '(paintbox|cutedit|tour|hello)' 600
        e2e_close_window
        e2e_wait 10
        [ "$E2E_STATUS" = 0 ] || e2e_fail "README window command '$command': status $E2E_STATUS"
      done <<<"$script"
    fi
    script=""
    continue
  fi
  kind=${line%%$'\t'*}
  script+=${line#*$'\t'}$'\n'
done <"$E2E_SCRATCH/blocks"
e2e_log "$n README blocks ran"

# run.sh once built: nothing to build, one line of its own naming the pictures folder, and an old
# ~/paintbox-pictures stays in use.
(cd "$src" && bash scripts/run.sh cutedit --version) >"$E2E_SCRATCH/run.out" 2>&1 ||
  e2e_fail "run.sh cutedit --version: $(cat "$E2E_SCRATCH/run.out")"
(cd "$src" && bash scripts/run.sh cutedit --version) >"$E2E_SCRATCH/run.out" 2>&1
[ "$(head -n 1 "$E2E_SCRATCH/run.out")" = "cutedit: your pictures are in $HOME/Pictures/paintbox" ] &&
  [ "$(wc -l <"$E2E_SCRATCH/run.out")" = 2 ] || e2e_fail "run.sh with nothing to build said: $(cat "$E2E_SCRATCH/run.out")"
mkdir "$HOME/paintbox-pictures"
(cd "$src" && bash scripts/run.sh cutedit --version) >"$E2E_SCRATCH/run.out" 2>&1
grep -q "^cutedit: your pictures are in $HOME/paintbox-pictures, as before" "$E2E_SCRATCH/run.out" ||
  e2e_fail "run.sh with an old pictures folder said: $(cat "$E2E_SCRATCH/run.out")"
e2e_pass
