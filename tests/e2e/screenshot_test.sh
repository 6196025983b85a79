#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# PrintScreen saves the page as an indexed PNG in the program's folder, at the mode's resolution,
# through the palette and without the cursor; the title says so; the program never sees the key.
# In fullscreen too; a failed save says why on standard error and in the title.
source "$(dirname "$0")/common.sh"
e2e_init "$1"
e2e_start_xvfb 1280x1024x24

# shots: the screenshots in the run folder, one a line, oldest first.
shots() { (cd "$(e2e_run_dir)" && ls -tr sdl_probe-*.png 2>/dev/null); }

# wait_shot N: waits until the run folder holds N screenshots and prints the newest.
wait_shot() {
  local i
  for i in $(seq 100); do
    [ "$(shots | wc -l)" -ge "$1" ] && { shots | tail -n 1; return 0; }
    sleep 0.05
  done
  e2e_fail "no screenshot number $1 within 5s"
}

# pixel FILE X Y: "R G B" of a pixel of a PNG.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 rgb:- | od -An -tu1 | awk '{print $1, $2, $3}'; }

check_shot() {
  local file=$1 w=$2 h=$3 colours=$4
  [[ "$(basename "$file")" =~ ^sdl_probe-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.png$ ]] || e2e_fail "screenshot named $file"
  read -r type depth pw ph entries < <(identify -format \
    '%[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig] %w %h %[png:PLTE.number_colors]\n' "$file")
  [ "$type $depth" = "3 8" ] || e2e_fail "$file is not an 8-bit indexed PNG (colour type $type, depth $depth)"
  [ "$pw $ph" = "$w $h" ] || e2e_fail "$file is ${pw}x${ph}, expected ${w}x${h}"
  [ "$entries" = "$colours" ] || e2e_fail "$file has $entries palette entries, expected $colours"
  # The probe's page: red top-left quarter, yellow bottom-right, the rest black; the cursor that
  # shows over the red quarter is not in the picture.
  local at want got
  for at in "0 0 170 0 0" "$((w / 4)) $((h / 4)) 170 0 0" "$((w / 4 + 3)) $((h / 4 + 3)) 170 0 0" \
    "$((w - 1)) 0 0 0 0" "$((w / 2)) $((h / 2)) 255 255 85" "$((w - 1)) $((h - 1)) 255 255 85"; do
    read -r x y r g b <<<"$at"
    got=$(pixel "$file" "$x" "$y")
    [ "$got" = "$r $g $b" ] || e2e_fail "$file pixel ($x, $y) is ($got), expected ($r $g $b)"
  done
}

for mode in 640 320; do
  if [ "$mode" = 640 ]; then size="640 480" colours=16; else size="320 200" colours=256; fi
  e2e_start sdl_probe "$mode" cursor
  e2e_find_window sdl_probe
  e2e_wait_output "^ready"
  e2e_move 320 240  # the cursor over the red quarter
  e2e_mark
  e2e_key Print
  first=$(wait_shot 1)
  check_shot "$(e2e_run_dir)/$first" $size $colours
  e2e_wait_title "saved $first"

  # A second shot never replaces the first.
  e2e_key Print
  second=$(wait_shot 2)
  [ "$second" != "$first" ] || e2e_fail "the second screenshot took the first one's name"

  # The program saw neither press: the next key it gets is the one typed after them.
  e2e_key a
  e2e_wait_output "^key 97\$" 5
  keys=$(tail -n +$((E2E_MARK + 1)) "$E2E_SCRATCH/stdout" | grep '^key')
  [ "$keys" = "key 97" ] || e2e_fail "the program got keys [$keys]"

  # The title comes back after two seconds.
  sleep 2
  e2e_wait_title sdl_probe

  if [ "$mode" = 640 ]; then
    e2e_key alt+Return
    sleep 0.5
    e2e_key Print
    full=$(wait_shot 3)
    check_shot "$(e2e_run_dir)/$full" $size $colours
  else
    # The folder is gone: nothing can be saved, and the program carries on.
    rm -rf "$(e2e_run_dir)"
    e2e_key Print
    e2e_wait_stderr "^sdl_probe: cannot save the screenshot sdl_probe-[0-9-]+\.png: No such file or directory\$"
    e2e_wait_title "cannot save sdl_probe-*: No such file or directory"
    e2e_mark
    e2e_key b
    e2e_wait_output "^key 98\$" 5
  fi
  e2e_key Escape
  e2e_wait 5
  e2e_expect_status 0
done
e2e_pass
