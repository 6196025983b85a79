#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real paintbox session recorded with --record and replayed: a colour and a tool chosen, a line and
# a filled box drawn, a pattern chosen from a menu, a cut saved, Main/Quit. The replayed run's drawing
# area matches a screenshot of the real window taken just before quitting, its cut has the real
# cut's bytes, and it ends with the same status. The tour's and cutedit's recordings replay too: a
# closed window is recorded as input, a signal stops the recording with the program running.
# The 640x480 page is shown at scale 2, so window coordinates are twice the page's.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24
replay="$E2E_BUILD/bin/replay"
[ -x "$replay" ] || e2e_fail "$replay is not built"

# A recording that cannot be made: the program does not start, and says why.
e2e_start paintbox --record no/such/folder/session.scn
e2e_wait 5
e2e_expect_status 1
e2e_stderr | grep -q "^paintbox: cannot record the session: no/such/folder/session.scn: No such file or directory$" ||
  e2e_fail "unexpected standard error: $(e2e_stderr)"

e2e_start paintbox --scale 2 --record session.scn
e2e_find_window paintbox
e2e_wait_paintbox
run=$(e2e_run_dir)
[ -f "$run/session.scn" ] && e2e_fail "the recording has its name before it is complete"
ls "$run"/session.scn.*.part >/dev/null 2>&1 || e2e_fail "no temporary recording file while recording"

# Red (page (32, 260)), the line tool (page (20, 75)), a line across the drawing area.
e2e_click 64 520
e2e_click 40 150
e2e_drag 400 600 800 640
# Light blue as the background (right button, page (53, 218)), the filled box (page (55, 140)) in
# the Patterns menu's second fill (page (110, 5) to (130, 34)).
e2e_click 106 436 3
e2e_drag 220 10 260 68
e2e_click 110 280
e2e_drag 500 300 700 500
# A pencil stroke (page (20, 110)) that wanders.
e2e_click 40 220
e2e_drag 300 800 1100 700 1 12
# The scissor (page (55, 175)) cuts page (240, 140) to (370, 270) and saves it as "cut1".
e2e_click 110 350
e2e_drag 480 280 740 540
e2e_type cut1
e2e_key Return
for i in $(seq 50); do
  [ -f "$run/cut1" ] && break
  sleep 0.1
done
[ -f "$run/cut1" ] || e2e_fail "the cut was not saved"

# The pointer leaves the drawing area; the screen as it is just before quitting.
e2e_move 1270 970
e2e_screenshot before_quit
e2e_drag 20 10 60 98
e2e_wait 5
e2e_expect_status 0
[ -f "$run/session.scn" ] || e2e_fail "no recording after the program ended"
[ -z "$(e2e_stderr)" ] || e2e_fail "a recording that went well has something to say: $(e2e_stderr)"
ls "$run"/session.scn.*.part >/dev/null 2>&1 && e2e_fail "the temporary recording file was left"

scn="$run/session.scn"
head -n 1 "$scn" | grep -Eq '^# paintbox [0-9]' || e2e_fail "the recording does not start with the program: $(head -n 1 "$scn")"
tail -n 1 "$scn" | grep -Eq '^at [0-9.]+ expect exit 0$' || e2e_fail "the recording does not end with the exit: $(tail -n 1 "$scn")"
moves=$(grep -c ' move ' "$scn")
e2e_log "recording: $(wc -l <"$scn") lines, $moves moves, $(wc -c <"$scn") bytes"

# The replay runs in a fresh copy of the run folder, with a picture of the screen taken where the
# press on the Main menu was recorded (the pointer already off the drawing area).
play=$(mktemp -d "${TMPDIR:-/tmp}/e2e-replay.XXXXXX")
trap 'rm -rf "$play"; e2e_cleanup' EXIT
cp -R "$E2E_BUILD/run/." "$play/"
last_press=$(grep -n ' press left$' "$scn" | tail -n 1 | cut -d: -f1)
awk -v line="$last_press" 'NR == line { print $1, $2, "shot replayed.png" } { print }' "$scn" >"$play/session.scn"
(cd "$play" && "$replay" paintbox session.scn >replay.out 2>replay.err) ||
  e2e_fail "the replay failed: $(cat "$play/replay.err")"

# The drawing area's interior, page (102, 52) to (617, 457), pixel for pixel.
area=516x406+102+52
convert "$(e2e_screenshot_file before_quit)" -sample 50% -crop "$area" +repage -depth 8 rgb:"$play/real.rgb"
convert "$play/replayed.png" -crop "$area" +repage -depth 8 rgb:"$play/replayed.rgb"
cmp -s "$play/real.rgb" "$play/replayed.rgb" ||
  e2e_fail "the replayed drawing area differs from the real one in $(cmp -l "$play/real.rgb" "$play/replayed.rgb" | wc -l) bytes"
# Something was drawn: the comparison is not of two empty areas.
[ "$(od -An -v -tu1 "$play/real.rgb" | tr -s ' ' '\n' | grep -vc '^0*$')" -gt 1000 ] ||
  e2e_fail "the drawing area is nearly empty"
cmp -s "$run/cut1" "$play/cut1" || e2e_fail "the replayed cut differs from the real one"

# The recording as it is makes a time-lapse: a GIF of the session's screens.
lapse=$(mktemp -d "${TMPDIR:-/tmp}/e2e-lapse.XXXXXX")
cp -R "$E2E_BUILD/run/." "$lapse/"
(cd "$lapse" && "$replay" paintbox "$scn" --gif session.gif >replay.out 2>replay.err) ||
  e2e_fail "the replay with --gif failed: $(cat "$lapse/replay.err")"
read -r frames w h < <(identify -format '%n %W %H\n' "$lapse/session.gif" | head -n 1)
[ "$w $h" = "640 480" ] && [ "$frames" -gt 10 ] || e2e_fail "the time-lapse is ${w}x${h} with $frames frames"
rm -rf "$lapse"

# replay_recording PROGRAM LAST: the recording of the last run ends with the line LAST (a regular
# expression) and replays without a failure in a fresh copy of the run folder.
replay_recording() {
  local program=$1 last=$2 scn
  scn="$(e2e_run_dir)/session.scn"
  [ -f "$scn" ] || e2e_fail "$program left no recording"
  tail -n 1 "$scn" | grep -Eq "$last" || e2e_fail "$program's recording ends with: $(tail -n 1 "$scn")"
  rm -rf "$play" && mkdir -p "$play" && cp -R "$E2E_BUILD/run/." "$play/"
  (cd "$play" && "$replay" "$program" "$scn" >replay.out 2>replay.err) ||
    e2e_fail "the replay of $program failed: $(cat "$play/replay.err")"
}

# The tour: "Slow tune" checked, the window closed.
e2e_start tour --scale 2 --record session.scn
e2e_find_window tour
sleep 1.5
e2e_click 190 442
e2e_close_window
e2e_wait 5
e2e_expect_status 0
grep -Eq '^at [0-9.]+ close$' "$(e2e_run_dir)/session.scn" || e2e_fail "the tour's recording has no close"
replay_recording tour '^at [0-9.]+ expect exit 0$'

# cutedit: a freehand stroke, then SIGTERM stops the recording.
e2e_start cutedit --record session.scn
e2e_find_window cutedit
sleep 1.5
e2e_drag 600 500 900 700
e2e_stop TERM
e2e_expect_status 0
replay_recording cutedit '^at [0-9.]+ expect running$'

# A crash (here SIGKILL) keeps what was recorded until then under the temporary name, whole lines
# that replay.
e2e_start paintbox --scale 2 --record session.scn
e2e_find_window paintbox
e2e_wait_paintbox
e2e_click 40 150
e2e_drag 400 600 800 640
sleep 0.3
e2e_stop KILL
part=$(ls "$(e2e_run_dir)"/session.scn.*.part 2>/dev/null | head -n 1)
[ -n "$part" ] || e2e_fail "a killed recording left no file"
[ -f "$(e2e_run_dir)/session.scn" ] && e2e_fail "a killed recording has its final name"
[ "$(tail -c 1 "$part" | od -An -c | tr -d ' ')" = '\n' ] || e2e_fail "a killed recording ends inside a line"
grep -q ' release left$' "$part" || e2e_fail "a killed recording lost its input: $(cat "$part")"
mv "$part" "$(e2e_run_dir)/session.scn"
replay_recording paintbox ' release left$'
e2e_pass
