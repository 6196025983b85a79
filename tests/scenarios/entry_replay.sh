#!/usr/bin/env bash
# entry_replay.sh PROGRAM: a program's own --replay gives the replay tool's statuses and lines.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
failures=0

# check NAME STATUS STDERR -- ARGS...: runs the program with ARGS and compares status and stderr.
check() {
  local name=$1 status=$2 err=$3
  shift 4
  "$program" "$@" >out.txt 2>err.txt </dev/null
  local got=$?
  if [ "$got" != "$status" ] || [ "$(cat err.txt)" != "$err" ]; then
    echo "FAIL $name: status $got (want $status), stderr [$(cat err.txt)] (want [$err])"
    failures=$((failures + 1))
  fi
}

name=$(basename "$program")
printf 'wait 1500\nexpect running\nclose\nwait 100\nexpect exit 0\n' >pass.scn
printf 'wait 1500\nexpect exit 0\n' >fail.scn
printf 'wait 100\nbogus\n' >bad.scn

check passes 0 "" -- --replay pass.scn
check fails 1 "fail.scn:2: expect exit 0: expected the program to have ended with status 0, found it running" \
  -- --replay=fail.scn
check bad 2 "bad.scn:2: unknown command \"bogus\"" -- --replay bad.scn
check missing 2 "$name: cannot read the scenario file none.scn" -- --replay none.scn

[ "$failures" -eq 0 ]
