#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# replay_status.sh REPLAY PROGRAM: the replay tool's exit statuses, error lines and standard output,
# and the same from PROGRAM's own --replay.
set -u
replay=$1 program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
failures=0

# check NAME STATUS STDOUT STDERR -- ARGS...: runs $tool with ARGS and compares all three.
tool=$replay
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  timeout 60 "$tool" "$@" >out.txt 2>err.txt </dev/null
  local got=$?
  if [ "$got" != "$status" ] || [ "$(cat out.txt)" != "$out" ] || [ "$(cat err.txt)" != "$err" ]; then
    echo "FAIL $name: status $got (want $status), stdout [$(cat out.txt)] (want [$out]), stderr [$(cat err.txt)] (want [$err])"
    failures=$((failures + 1))
  fi
}

printf 'wait 100\ntype ab\nexpect output ab\n' >pass.scn
printf 'wait 100\nexpect pixel 0 0 3\nexpect pixel 0 0 15\n' >fail.scn
printf 'wait 100\ntype q\nmove 1 1\n' >ended.scn
printf 'wait 100\nbogus\n' >bad.scn
for i in $(seq 20000); do echo "glide 1 1 10000"; done >long.scn
printf 'wait 100\nat 50 expect cursor shown\n' >back.scn
printf 'wait 100\ntype s\nat 150 expect sound 440\nat 400 expect sound 880\n' >sound.scn

check passes 0 "ab" "" -- demo pass.scn
check expectation 1 "" "fail.scn:2: expect pixel 0 0 3: expected colour 3, found colour 15 at (0, 0)" -- demo fail.scn
check ended 1 "" "ended.scn:3: move 1 1: the program has already ended, with status 3" -- demo ended.scn
check bad-line 2 "" "bad.scn:2: unknown command \"bogus\"" -- demo bad.scn
check too-long 2 "" "long.scn:101: the scenario is too long: more than 1000000 steps" -- demo long.scn
check back-in-time 2 "" "back.scn:2: at 50 is earlier than the step before it, at 100 ms" -- demo back.scn
check sound 1 "" "sound.scn:4: at 400 expect sound 880: expected 880 Hz, found the speaker off" -- demo sound.scn
check missing 2 "" "replay: cannot read the scenario file none.scn: No such file or directory" -- demo none.scn

# What is not a scenario file is refused at once, naming the file and the reason; nothing waits on
# the FIFO, reads the device or the 2 GB file, or plays the folder as an empty scenario.
mkfifo fifo
mkdir folder
truncate -s 2G big.scn
printf 'wait 100\nmove 1\0 3\n' >nul.scn
for i in $(seq 100000); do printf 'xxxxxxxxxx'; done >word.scn
check fifo 2 "" "replay: cannot read the scenario file fifo: not a regular file" -- demo fifo
check device 2 "" "replay: cannot read the scenario file /dev/zero: not a regular file" -- demo /dev/zero
check folder 2 "" "replay: cannot read the scenario file folder: Is a directory" -- demo folder
check huge 2 "" "replay: cannot read the scenario file big.scn: larger than 64 MB" -- demo big.scn
check nul 2 "" 'nul.scn:2: control byte "\x00" at column 7' -- demo nul.scn
check long-word 2 "" "word.scn:1: unknown command \"$(head -c 60 word.scn)\"... (1000000 bytes)" -- demo word.scn
check program 2 "" "replay: unknown program \"nosuch\" (paintbox, cutedit, tour or demo)" -- nosuch pass.scn
usage="usage: replay PROGRAM SCENARIO [OPTION]... (PROGRAM: paintbox, cutedit, tour or demo)
  --gif OUT.gif        make OUT.gif of the replay: a time-lapse of what the screen shows
  --fps N              pictures of the GIF a second of the run (1-50; default 10)
  --speed X            the GIF plays X times faster than the run (default 1)
  --no-cursor          the GIF without the mouse cursor
  --wav OUT.wav        make OUT.wav of the replay: the speaker over the run (16-bit, 44.1 kHz)"
check usage 2 "" "$usage" -- demo
check bad-option 2 "" "replay: unknown argument '--scale'
$usage" -- demo pass.scn --scale 2
# --help and --version answer on standard output with status 0, --help explaining the demo.
"$tool" --version >version.txt && grep -Eq '^replay [0-9]+\.[0-9]+\.[0-9]+' version.txt ||
  { echo "FAIL version: $(cat version.txt)"; failures=$((failures + 1)); }
"$tool" --help >help.txt && grep -q "^PROGRAM demo is the tool's own test program" help.txt ||
  { echo "FAIL help: $(head -n 3 help.txt)"; failures=$((failures + 1)); }
check gif-folder 1 "" "replay: cannot write the GIF no/such/run.gif: No such file or directory" \
  -- demo pass.scn --gif no/such/run.gif
# A GIF and a WAV of the run are written as it passes.
check movie 0 "ab" "" -- demo pass.scn --gif run.gif --wav run.wav
[ "$(head -c 6 run.gif 2>/dev/null)" = GIF89a ] && [ "$(head -c 4 run.wav 2>/dev/null)" = RIFF ] ||
  { echo "FAIL movie: run.gif and run.wav: $(ls)"; failures=$((failures + 1)); }

tool=$program
name=$(basename "$program")
printf 'wait 1500\nexpect running\nclose\nwait 100\nexpect exit 0\n' >closed.scn
printf 'wait 1500\nexpect exit 0\n' >running.scn
check entry-passes 0 "" "" -- --replay closed.scn
check entry-fails 1 "" "running.scn:2: expect exit 0: expected the program to have ended with status 0, found it running" \
  -- --replay=running.scn
check entry-bad-line 2 "" "bad.scn:2: unknown command \"bogus\"" -- --replay bad.scn
check entry-missing 2 "" "$name: cannot read the scenario file none.scn: No such file or directory" -- --replay none.scn
check entry-fifo 2 "" "$name: cannot read the scenario file fifo: not a regular file" -- --replay fifo
"$program" --gif run.gif >out.txt 2>err.txt </dev/null
got=$?
if [ "$got" != 2 ] || [ "$(head -n 1 err.txt)" != "$name: --gif needs --replay (a GIF or WAV is made from a scenario)" ]; then
  echo "FAIL entry-gif-alone: status $got (want 2), stderr [$(cat err.txt)]"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
