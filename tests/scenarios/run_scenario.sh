#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run_scenario.sh REPLAY RUN_DIR PROGRAM SCENARIO: runs the scenario in a scratch copy of RUN_DIR.
set -u
replay=$1 rundir=$2 program=$3 scenario=$4
# The copy is a folder of its own scratch folder, so that what a scenario finds or leaves next to
# it (../NAME) is its own too.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
work=$scratch/run
mkdir "$work"
cp -a "$rundir"/. "$work"/
cd "$work" || exit 2
"$replay" "$program" "$scenario"
