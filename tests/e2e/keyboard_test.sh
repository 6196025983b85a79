#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keys typed with xdotool reach the program as the BIOS gives them: characters, 0 and the scan code
# for extended keys, code page 437 for accented letters, control characters for Ctrl+letter.
#
# The program runs in the C locale, as on a bare system with no LANG set: what it makes of typed text
# must not depend on the locale (xdotool gets UTF-8 from e2e_type itself).
source "$(dirname "$0")/common.sh"
export LC_ALL=C
unset LANG LANGUAGE
e2e_init "$1"
e2e_start_xvfb 1280x1024x24
# The accented letters typed below get keys of their own, as on a keyboard whose layout has them.
# Otherwise xdotool remaps a key for each one on the fly, and a program busy at that moment reads
# the key with the map already put back.
letters=(eacute udiaeresis ntilde sterling ssharp)
mapfile -t free < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 {print $2}')
[ ${#free[@]} -ge ${#letters[@]} ] || e2e_fail "no free key codes for the accented letters"
for i in "${!letters[@]}"; do
  xmodmap -e "keycode ${free[$i]} = ${letters[$i]}" || e2e_fail "xmodmap could not map ${letters[$i]}"
done

# Sound goes to a file (SDL's disk driver), to hear the beep of F2 below.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_SCRATCH/sound.raw"
e2e_start sdl_probe 640
e2e_find_window sdl_probe
e2e_wait_output "^ready"

# The BIOS clock in the window reads the local time of day (18.2065 ticks a second from midnight).
e2e_wait_output "^clock "
ticks=$(e2e_stdout | sed -n 's/^clock //p')
now=$(date +%H:%M:%S | awk -F: '{print $1 * 3600 + $2 * 60 + $3}')
apart=$(awk -v t="$ticks" -v n="$now" 'BEGIN {d = t / 18.2065 - n; if (d < 0) d = -d; print (d > 43200 ? 86400 - d : d) < 5}')
[ "$apart" = 1 ] || e2e_fail "the BIOS clock reads $ticks ticks at $now s after midnight"

# xdotool key names -> what getch hands the program
cases=(
  "a|key 97"
  "shift+a|key 65"
  "space|key 32"
  "Return|key 13"
  "BackSpace|key 8"
  "Tab|key 9"
  "Home|key 0 71"
  "Up|key 0 72"
  "Prior|key 0 73"
  "Left|key 0 75"
  "Right|key 0 77"
  "End|key 0 79"
  "Down|key 0 80"
  "Next|key 0 81"
  "Insert|key 0 82"
  "Delete|key 0 83"
  "F1|key 0 59"
  "F10|key 0 68"
  "ctrl+c|key 3"
  "alt+x|key 0 45"
)
for c in "${cases[@]}"; do
  key=${c%%|*}
  want=${c#*|}
  e2e_mark
  e2e_key "$key"
  e2e_wait_output "^$want\$" 5
done

# Text in characters outside ASCII: the code page 437 number.
for c in "é|130" "ü|129" "ñ|164" "£|156" "ß|225"; do
  e2e_mark
  e2e_type "${c%%|*}"
  e2e_wait_output "^key ${c#*|}\$" 5
done

# Alt+Enter toggles full screen (here on and off again) and never reaches the program as a key.
e2e_mark
e2e_key alt+Return
sleep 0.3
e2e_key alt+Return
sleep 0.3
e2e_key a
e2e_wait_output "^key 97\$" 5
keys=$(tail -n +$((E2E_MARK + 1)) "$E2E_SCRATCH/stdout" | grep '^key')
[ "$keys" = "key 97" ] || e2e_fail "Alt+Enter reached the program: [$keys]"

# F2 sounds a beep; the program carries on.
e2e_mark
e2e_key F2
e2e_wait_output "^key 0 60\$" 5
e2e_mark
e2e_key b
e2e_wait_output "^key 98\$" 5
[ "$(tr -d '\000' <"$E2E_SCRATCH/sound.raw" | wc -c)" -gt 1000 ] || e2e_fail "the beep was not heard"

# Esc ends the probe by itself with status 0 (closegraph closes the window).
e2e_key Escape
e2e_wait 5
e2e_expect_status 0
e2e_stdout | grep -q "^key 27\$" || e2e_fail "Esc did not reach the program"
e2e_pass
