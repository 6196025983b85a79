# SPDX-License-Identifier: MIT
# Shell helpers for end-to-end tests: a private X server (Xvfb), one program started in a scratch
# copy of the run folder, real input through xdotool, screenshots of the program's window.
#
# A test script sources this file, calls e2e_init with the build folder, then for example:
#
#   e2e_start_xvfb
#   e2e_start paintbox
#   e2e_find_window paintbox
#   e2e_click 400 300
#   e2e_screenshot shot
#   e2e_expect_pixel shot 10 10 255 255 255
#   e2e_stop; e2e_expect_status 0
#   e2e_pass
#
# Window coordinates are pixels of the window as shown (a 640x480 page at scale 2 is 1280x960).
# Everything started here is stopped when the script exits.

set -u

E2E_BUILD=""
E2E_WNAME=""
E2E_SCRATCH=""
E2E_XVFB_PID=""
E2E_PID=""
E2E_WID=""
E2E_STATUS=""
E2E_MARK=0
E2E_NAME=$(basename "${0%.sh}")

e2e_log() { echo "[$E2E_NAME] $*" >&2; }

e2e_fail() {
  e2e_log "FAIL: $*"
  if [ -n "$E2E_SCRATCH" ] && [ -f "$E2E_SCRATCH/stdout" ]; then
    e2e_log "program stdout:"
    sed 's/^/  | /' "$E2E_SCRATCH/stdout" >&2
    e2e_log "program stderr:"
    sed 's/^/  | /' "$E2E_SCRATCH/stderr" >&2
  fi
  exit 1
}

e2e_pass() {
  e2e_log "ok"
  exit 0
}

e2e_cleanup() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill -KILL "$E2E_PID" 2>/dev/null
    wait "$E2E_PID" 2>/dev/null
  fi
  if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    kill -TERM "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  [ -n "$E2E_SCRATCH" ] && rm -rf "$E2E_SCRATCH"
}

# e2e_init BUILD_DIR: checks the tools, makes the scratch folder and arranges the clean-up.
e2e_init() {
  E2E_BUILD=$(cd "${1:?build folder}" && pwd)
  local tool
  for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/deps.sh installs it)"
  done
  E2E_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/e2e-$E2E_NAME.XXXXXX")
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  # No sound card is needed: the programs' speaker goes to SDL's silent driver.
  export SDL_AUDIODRIVER=dummy
}

# e2e_start_xvfb [WxHxD]: starts Xvfb on a free display (default screen 1280x1024x24) and exports
# DISPLAY. The server picks the display itself (-displayfd) and reports it once it listens, so two
# test runs started at the same moment never share one server.
e2e_start_xvfb() {
  local screen=${1:-1280x1024x24} n="" tries
  : >"$E2E_SCRATCH/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$E2E_SCRATCH/display" \
    >"$E2E_SCRATCH/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for tries in $(seq 200); do
    n=$(head -n 1 "$E2E_SCRATCH/display")
    if [ -n "$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    e2e_alive "$E2E_XVFB_PID" || break
    sleep 0.05
  done
  e2e_fail "could not start Xvfb"
}

# e2e_alive PID: true while the process has not ended (an ended, unreaped child is a zombie, which
# kill -0 still finds). e2e_running: the same for the started program.
e2e_alive() {
  [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" | cut -d' ' -f1)" != Z ]
}
e2e_running() { [ -n "$E2E_PID" ] && e2e_alive "$E2E_PID"; }

# e2e_start PROGRAM [ARGS...]: runs BUILD/bin/PROGRAM in a fresh copy of BUILD/run; its standard
# output and error go to files (see e2e_stdout, e2e_wait_output).
e2e_start() {
  local program=$1
  shift
  [ -x "$E2E_BUILD/bin/$program" ] || e2e_fail "$E2E_BUILD/bin/$program is not built"
  rm -rf "$E2E_SCRATCH/run"
  mkdir -p "$E2E_SCRATCH/run"
  if [ -d "$E2E_BUILD/run" ]; then
    cp -R "$E2E_BUILD/run/." "$E2E_SCRATCH/run/"
  fi
  e2e_start_at "$E2E_SCRATCH/run" "$E2E_BUILD/bin/$program" "$@"
}

# e2e_start_at FOLDER EXECUTABLE [ARGS...]: runs the executable (a path) in FOLDER as it is, with
# its output going to files as for e2e_start.
e2e_start_at() {
  local folder=$1 executable=$2
  shift 2
  [ -x "$executable" ] || e2e_fail "$executable is not there"
  : >"$E2E_SCRATCH/stdout"
  : >"$E2E_SCRATCH/stderr"
  E2E_MARK=0
  (cd "$folder" && exec "$executable" "$@" >"$E2E_SCRATCH/stdout" 2>"$E2E_SCRATCH/stderr") &
  E2E_PID=$!
  E2E_STATUS=""
}

# The folder the program runs in (the files it writes land here).
e2e_run_dir() { echo "$E2E_SCRATCH/run"; }
e2e_stdout() { cat "$E2E_SCRATCH/stdout"; }
e2e_stderr() { cat "$E2E_SCRATCH/stderr"; }

# e2e_mark: later e2e_wait_output calls look only at output written from now on.
e2e_mark() { E2E_MARK=$(wc -l <"$E2E_SCRATCH/stdout"); }

# e2e_wait_output REGEX [SECONDS]: waits until a line of the program's standard output (since the
# last e2e_mark) matches.
e2e_wait_output() {
  local pattern=$1 seconds=${2:-10} i
  for i in $(seq $((seconds * 20))); do
    tail -n +$((E2E_MARK + 1)) "$E2E_SCRATCH/stdout" | grep -Eq -- "$pattern" && return 0
    sleep 0.05
  done
  e2e_fail "no output line matching '$pattern' within ${seconds}s"
}

# e2e_wait_stderr PATTERN [SECONDS]: waits until a line of standard error matches (grep -E).
e2e_wait_stderr() {
  local pattern=$1 seconds=${2:-5} i
  for i in $(seq $((seconds * 20))); do
    grep -Eq -- "$pattern" "$E2E_SCRATCH/stderr" && return 0
    sleep 0.05
  done
  e2e_fail "no error line matching '$pattern' within ${seconds}s: $(e2e_stderr)"
}

# e2e_find_window NAME [SECONDS]: waits for the program's window, titled NAME, and keeps its id.
e2e_find_window() {
  local name=$1 seconds=${2:-10} i
  for i in $(seq $((seconds * 20))); do
    E2E_WID=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1)
    if [ -n "$E2E_WID" ]; then
      E2E_WNAME=$name
      xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || true
      return 0
    fi
    e2e_running || e2e_fail "the program ended before its window appeared"
    sleep 0.05
  done
  e2e_fail "no window named '$name' within ${seconds}s"
}

# e2e_close_window: asks the window to close, as a window manager's close button does.
# The window found earlier may have been replaced meanwhile (the X server then answers BadWindow):
# look it up again and retry.
e2e_close_window() {
  [ -x "$E2E_BUILD/bin/close_window" ] || e2e_fail "$E2E_BUILD/bin/close_window is not built"
  local i
  for i in 1 2 3 4 5; do
    "$E2E_BUILD/bin/close_window" "$E2E_WID" 2>/dev/null && return 0
    sleep 0.2
    E2E_WID=$(xdotool search --onlyvisible --name "^$E2E_WNAME\$" 2>/dev/null | head -n 1)
  done
  e2e_fail "could not send the close request"
}

# e2e_resize WIDTH HEIGHT: resizes the window and waits until it has that size.
e2e_resize() {
  xdotool windowsize --sync "$E2E_WID" "$1" "$2" 2>/dev/null || xdotool windowsize "$E2E_WID" "$1" "$2"
  sleep 0.1
}

# e2e_window_size: prints "WIDTH HEIGHT" of the window.
e2e_window_size() {
  xdotool getwindowgeometry --shell "$E2E_WID" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w, h}'
}

# Input, in window coordinates. Each helper leaves a little time for the program to poll.
e2e_move() {
  xdotool mousemove --window "$E2E_WID" "$1" "$2"
  sleep 0.05
}
e2e_down() {
  xdotool mousedown "${1:-1}"
  sleep 0.05
}
e2e_up() {
  xdotool mouseup "${1:-1}"
  sleep 0.05
}
# e2e_click X Y [BUTTON]: 1 left, 2 middle, 3 right.
e2e_click() {
  e2e_move "$1" "$2"
  e2e_down "${3:-1}"
  e2e_up "${3:-1}"
}
# e2e_drag X1 Y1 X2 Y2 [BUTTON [STEPS]]: press at the first point, move in steps, release at the last.
e2e_drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 button=${5:-1} steps=${6:-8} i
  e2e_move "$x1" "$y1"
  e2e_down "$button"
  for i in $(seq "$steps"); do
    xdotool mousemove --window "$E2E_WID" $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
    sleep 0.02
  done
  sleep 0.05
  e2e_up "$button"
}
# e2e_type TEXT: types the text as the keyboard layout gives it. xdotool reads TEXT in the locale's
# encoding, so it is given UTF-8 whatever locale the caller has (C.UTF-8 ships with every Debian).
e2e_type() {
  LC_ALL=C.UTF-8 xdotool type --delay 30 -- "$1"
  sleep 0.05
}
# e2e_title: the window's title.
e2e_title() { xdotool getwindowname "$E2E_WID"; }

# e2e_wait_title PATTERN: waits until the window's title matches (a bash pattern).
e2e_wait_title() {
  local i
  for i in $(seq 60); do
    # shellcheck disable=SC2053
    [[ "$(e2e_title)" == $1 ]] && return 0
    sleep 0.05
  done
  e2e_fail "title is '$(e2e_title)', expected '$1'"
}

# e2e_key KEY...: presses keys by X keysym name (Return, Escape, BackSpace, Left, F1, ctrl+a ...).
e2e_key() {
  xdotool key --delay 30 "$@"
  sleep 0.05
}

# e2e_screenshot NAME: saves the window's picture as NAME.png (and raw RGB for e2e_pixel) in the
# scratch folder; prints nothing. A short pause first lets the last change reach the screen.
e2e_screenshot() {
  local name=$1
  sleep "${E2E_SETTLE:-0.2}"
  import -window "$E2E_WID" "$E2E_SCRATCH/$name.png" || e2e_fail "could not take a screenshot"
  convert "$E2E_SCRATCH/$name.png" -depth 8 "rgb:$E2E_SCRATCH/$name.rgb" || e2e_fail "could not read the screenshot"
  identify -format '%w %h' "$E2E_SCRATCH/$name.png" >"$E2E_SCRATCH/$name.size"
}

# e2e_screenshot_file NAME: the path of a screenshot, e.g. to keep it.
e2e_screenshot_file() { echo "$E2E_SCRATCH/$1.png"; }

# e2e_pixel NAME X Y: prints "R G B" of a pixel of a screenshot.
e2e_pixel() {
  local name=$1 x=$2 y=$3 w h
  read -r w h <"$E2E_SCRATCH/$name.size"
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ "$x" -ge "$w" ] || [ "$y" -ge "$h" ]; then
    e2e_fail "pixel ($x, $y) is outside the ${w}x${h} screenshot"
  fi
  od -An -tu1 -j $(((y * w + x) * 3)) -N3 "$E2E_SCRATCH/$name.rgb" | awk '{print $1, $2, $3}'
}

# e2e_expect_pixel NAME X Y R G B: fails unless the pixel has that colour.
e2e_expect_pixel() {
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  [ "$got" = "$4 $5 $6" ] || e2e_fail "pixel ($2, $3) of $1 is ($got), expected ($4 $5 $6)"
}

# e2e_wait_paintbox: paintbox's start-up (with its one-second pause) has drawn the white menu bar
# and the black drawing area (the page at scale 2); the last look is the screenshot "ready".
e2e_wait_paintbox() {
  local i
  for i in $(seq 50); do
    e2e_screenshot ready
    if [ "$(e2e_pixel ready 1000 10)" = "255 255 255" ] && [ "$(e2e_pixel ready 1000 600)" = "0 0 0" ]; then
      return 0
    fi
    e2e_running || e2e_fail "paintbox ended during start-up"
    sleep 0.1
  done
  e2e_fail "the screen was not drawn within 5 s"
}

# e2e_stop [SIGNAL]: sends SIGTERM (or the signal given) and waits for the program; its exit status
# is then in E2E_STATUS. Fails when the program does not end within 5 seconds.
e2e_stop() {
  local signal=${1:-TERM} i
  kill -"$signal" "$E2E_PID" 2>/dev/null
  for i in $(seq 100); do
    e2e_running || break
    sleep 0.05
  done
  e2e_running && e2e_fail "the program did not end within 5s of SIG$signal"
  e2e_wait
}

# e2e_wait [SECONDS]: waits for the program to end by itself; its exit status is then in E2E_STATUS.
e2e_wait() {
  local seconds=${1:-10} i
  for i in $(seq $((seconds * 20))); do
    e2e_running || break
    sleep 0.05
  done
  e2e_running && e2e_fail "the program did not end within ${seconds}s"
  wait "$E2E_PID"
  E2E_STATUS=$?
  E2E_PID=""
}

# e2e_expect_status N: fails unless the program ended with status N.
e2e_expect_status() {
  [ "$E2E_STATUS" = "$1" ] || e2e_fail "exit status $E2E_STATUS, expected $1"
}

# e2e_cpu_ticks: the program's processor time so far, in clock ticks (utime + stime of all threads).
e2e_cpu_ticks() {
  # The command name in field 2 may hold spaces; count fields from the closing parenthesis.
  sed 's/.*) //' "/proc/$E2E_PID/stat" | awk '{print $12 + $13}'
}
