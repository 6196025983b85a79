#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shift+PrintScreen captures what the window shows to a GIF in the program's folder: the title says
# "capturing NAME", pressed again the GIF is saved ("saved NAME"), and its last frame is what a
# PrintScreen right after shows (but for the cursor, which the GIF has and the screenshot leaves
# out). The program never sees the key; a capture that cannot start says why.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

# wait_file PATTERN: waits until the run folder holds a file of that name and prints its name.
wait_file() {
  local i name
  for i in $(seq 100); do
    name=$(cd "$(e2e_run_dir)" && ls $1 2>/dev/null | head -n 1)
    [ -n "$name" ] && { echo "$name"; return 0; }
    sleep 0.05
  done
  e2e_fail "no file $1 within 5s"
}

# paintbox at scale 2: a capture of two pencil strokes, then a screenshot.
e2e_start paintbox --scale 2
e2e_find_window paintbox
e2e_wait_paintbox
e2e_key shift+Print
e2e_wait_title "capturing paintbox-*.gif"
gif=$(e2e_title)
gif=${gif#capturing }
[[ "$gif" =~ ^paintbox-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.gif$ ]] || e2e_fail "capture named '$gif'"
e2e_drag 400 400 800 400
e2e_drag 500 300 700 700
# The cursor ends in the bottom right corner, over the black drawing area.
e2e_move 1200 900
sleep 0.3
e2e_key shift+Print
e2e_wait_title "saved $gif"
e2e_key Print
png=$(wait_file "paintbox-*.png")
run=$(e2e_run_dir)
[ -s "$run/$gif" ] || e2e_fail "$gif is empty or missing"
ls "$run" | grep -q '\.part$' && e2e_fail "a temporary file is left: $(ls "$run")"

read -r frames w h < <(identify -format '%n %W %H\n' "$run/$gif" | head -n 1)
[ "$w $h" = "640 480" ] || e2e_fail "$gif is ${w}x${h}, expected 640x480"
[ "$frames" -ge 5 ] || e2e_fail "$gif has $frames frames"
# Only the first frame is the whole screen; the strokes and the cursor are smaller rectangles.
smaller=$(identify -format '%w %h\n' "$run/$gif" | awk '$1 * $2 < 640 * 480' | wc -l)
[ "$smaller" -ge 3 ] || e2e_fail "$gif stores $smaller frames smaller than the screen"
# The last frame as a viewer shows it, the cursor's corner (page 584-639, 434-479) blacked out in both.
convert "$run/$gif" -coalesce -delete 0--2 -fill black -draw "rectangle 584,434 639,479" "$E2E_SCRATCH/last.png"
convert "$run/$png" -fill black -draw "rectangle 584,434 639,479" "$E2E_SCRATCH/shot.png"
differ=$(compare -metric AE "$E2E_SCRATCH/last.png" "$E2E_SCRATCH/shot.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "the GIF's last frame differs from the screenshot in $differ pixels"
# The strokes are in it: white at page (250, 200) and (300, 250).
for at in "250,200" "300,250"; do
  got=$(convert "$E2E_SCRATCH/last.png" -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" \
    -crop "1x1+${at%,*}+${at#*,}" info:)
  [ "$got" = "255 255 255" ] || e2e_fail "the GIF's last frame at ($at) is ($got), expected white"
done
# The cursor is in the GIF: its corner differs from the screenshot.
corner=$(convert "$run/$gif" -coalesce -delete 0--2 -crop 40x30+584+434 +repage "$E2E_SCRATCH/gcorner.png" &&
  convert "$run/$png" -crop 40x30+584+434 +repage "$E2E_SCRATCH/pcorner.png" &&
  compare -metric AE "$E2E_SCRATCH/gcorner.png" "$E2E_SCRATCH/pcorner.png" null: 2>&1)
[ "$corner" != 0 ] || e2e_fail "the GIF's last frame has no cursor"
e2e_stop TERM
e2e_expect_status 0

# The probe reports every key it gets: the capture key reaches it neither time.
e2e_start sdl_probe 640 cursor
e2e_find_window sdl_probe
e2e_wait_output "^ready"
e2e_mark
e2e_key shift+Print
e2e_wait_title "capturing sdl_probe-*.gif"
e2e_move 300 200
e2e_key shift+Print
e2e_wait_title "saved sdl_probe-*.gif"
e2e_key a
e2e_wait_output "^key 97\$" 5
keys=$(tail -n +$((E2E_MARK + 1)) "$E2E_SCRATCH/stdout" | grep '^key')
[ "$keys" = "key 97" ] || e2e_fail "the program got keys [$keys]"

# A capture left running is saved when the program ends.
e2e_key shift+Print
e2e_wait_title "capturing sdl_probe-*.gif"
second=$(e2e_title)
second=${second#capturing }
e2e_key Escape
e2e_wait 5
e2e_expect_status 0
[ -s "$(e2e_run_dir)/$second" ] || e2e_fail "the capture running at the end was not saved: $(ls "$(e2e_run_dir)")"

# The folder is gone: the capture cannot start, and says why.
e2e_start sdl_probe 640
e2e_find_window sdl_probe
e2e_wait_output "^ready"
rm -rf "$(e2e_run_dir)"
e2e_key shift+Print
e2e_wait_stderr "^sdl_probe: cannot capture to sdl_probe-[0-9-]+\.gif: No such file or directory\$"
e2e_wait_title "cannot capture to sdl_probe-*: No such file or directory"
e2e_key Escape
e2e_wait 5
e2e_expect_status 0
e2e_pass
