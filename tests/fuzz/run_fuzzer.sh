#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_fuzzer.sh HARNESS RUNS OPTIONS SEED...: runs a libFuzzer harness for RUNS inputs in a scratch
# folder (the harness writes its input there as a file), starting from the SEEDs: folders, files or
# glob patterns of files. Prints libFuzzer's last status line (inputs, coverage: cov and ft); on a
# failure, its report and the failing input, kept in fuzz-failures/ of the current folder.
set -u
harness=$1 runs=$2 options=$3
shift 3
# A memory file system, where there is one, makes the per-input file writes and flushes cheap.
scratch=/dev/shm
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=${TMPDIR:-/tmp}
work=$(mktemp -d "$scratch/fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/seeds" "$work/run"
n=0
for pattern in "$@"; do
  for f in $pattern; do
    if [ -d "$f" ]; then
      for g in "$f"/*; do [ -f "$g" ] && cp "$g" "$work/seeds/$((n += 1))-$(basename "$g")"; done
    elif [ -f "$f" ]; then
      cp "$f" "$work/seeds/$((n += 1))-$(basename "$f")"
    fi
  done
done
failures=$PWD/fuzz-failures
mkdir -p "$failures"
# shellcheck disable=SC2086
(cd "$work/run" && "$harness" -runs="$runs" -seed=1 -timeout=10 -print_final_stats=1 \
   -artifact_prefix="$failures/$(basename "$harness")-" $options "$work/corpus" "$work/seeds") >"$work/log" 2>&1
status=$?
echo "$(basename "$harness"): $n seed files"
grep -E '^#[0-9]+' "$work/log" | tail -n 1
grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$work/log"
if [ "$status" -ne 0 ]; then
  tail -n 60 "$work/log"
  echo "failing input kept in $failures/"
fi
exit "$status"
