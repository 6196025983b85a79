#!/usr/bin/env bash
# run_scenario.sh REPLAY RUN_DIR PROGRAM SCENARIO: runs the scenario in a scratch copy of RUN_DIR.
set -u
replay=$1 rundir=$2 program=$3 scenario=$4
# The copy lies in a private folder of its own, so a file written beside it ("../name") goes too.
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
work=$base/run
mkdir "$work"
cp -a "$rundir"/. "$work"/
cd "$work" || exit 2
"$replay" "$program" "$scenario"
