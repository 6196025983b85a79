#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# storm.sh REPLAY MAKE_STORM RUN_DIR PROGRAM SEED STEPS: plays a storm of random input (make_storm)
# to PROGRAM under replay in a scratch copy of RUN_DIR. Fails on a crash, a sanitizer report or leak,
# a watchdog stop, or any other end than status 0 after the closing quit request. A failing storm's
# scenario is kept in storm-failures/ of the current folder, ready to replay.
set -u
replay=$1 make_storm=$2 rundir=$3 program=$4 seed=$5 steps=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
cp -a "$rundir"/. "$work/run"/
"$make_storm" "$program" "$seed" "$steps" >"$work/storm.scn" || exit 2
# A sanitizer's report ends the run with a status of its own, told apart from replay's 1.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:exitcode=86"
start=$(date +%s)
(cd "$work/run" && exec "$replay" "$program" "$work/storm.scn") >"$work/stdout" 2>"$work/stderr"
status=$?
echo "$program storm, seed $seed: $(grep -c '' "$work/storm.scn") lines, $steps steps, status $status, $(($(date +%s) - start)) s"
if [ "$status" -ne 0 ]; then
  kept=$PWD/storm-failures/$program-$seed.scn
  mkdir -p "$(dirname "$kept")"
  cp "$work/storm.scn" "$kept"
  tail -n 40 "$work/stderr"
  echo "the storm is kept as $kept; replay it in a copy of the run folder:"
  echo "  cd \$(mktemp -d) && cp -a $rundir/. . && $replay $program $kept"
fi
exit "$status"
