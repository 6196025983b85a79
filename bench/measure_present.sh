#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# measure_present.sh [BUILD_DIR [SECONDS]]: each program's start-up to its window mapped, then the
# processor time the real programs take in a window under Xvfb (software rendering, no graphics card), in percent of one core, and how often the
# program's thread wakes (voluntary context switches a second), beside the goals: each program
# idle, at a name prompt with its caret blinking, with the pointer moving 60 times a second,
# paintbox's rubber bands following the pointer, and the tour with its wheel turning and stopped.
# Only the program's own process is counted (utime + stime), which the load of other processes on
# the machine changes little. MEASURE_PROGRAMS="cutedit tour" measures only those. Not a test: the
# figures depend on the machine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
seconds=${2:-20}
source "$here/../tests/e2e/common.sh"
e2e_init "$build"
e2e_start_xvfb 1280x1024x24
hz=$(getconf CLK_TCK)

# xvfb_ticks: the X server's processor time so far, in clock ticks.
xvfb_ticks() { sed 's/.*) //' "/proc/$E2E_XVFB_PID/stat" | awk '{print $12 + $13}'; }
# wakeups: how many times the program's main thread has given up the processor by itself so far.
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$E2E_PID/status"; }
# cpu_ns: the program's processor time so far in nanoseconds, all its threads (the scheduler's own
# count, finer than the clock ticks of utime + stime).
cpu_ns() { cat /proc/"$E2E_PID"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%.0f", n}'; }

# start PROGRAM: starts it and waits until its start-up has passed.
start() {
  e2e_start "$1"
  e2e_find_window "$1"
  sleep 2
}

# pointer_loop SECONDS: 60 pointer moves a second over the window, to and fro across its middle.
pointer_loop() {
  local n=$(($1 * 60)) i x args=()
  for i in $(seq 0 $((n - 1))); do
    x=$((200 + (i * 7) % 800))
    args+=(mousemove --window "$E2E_WID" "$x" $((300 + (i * 3) % 300)) sleep 0.0166)
  done
  xdotool "${args[@]}"
}

# rubber_band SECONDS: the left button held down from the drawing area's top left while the pointer
# moves as in pointer_loop, then released.
rubber_band() {
  e2e_move 240 140
  e2e_down
  pointer_loop "$1"
  e2e_up
}

# park: the pointer off the controls, so that nothing under it changes while idle.
park() {
  e2e_move 1270 950
  sleep 1
}

# measure LABEL GOAL WAKE_GOAL COMMAND...: runs the command (which takes the measured time) and
# prints the program's processor time and wake-ups over it, and the X server's processor time.
measure() {
  local label=$1 goal=$2 wake_goal=$3
  shift 3
  local p0 x0 w0 n0 t0 p1 x1 w1 n1 t1
  p0=$(e2e_cpu_ticks)
  x0=$(xvfb_ticks)
  w0=$(wakeups)
  n0=$(cpu_ns)
  t0=$(date +%s%N)
  "$@"
  p1=$(e2e_cpu_ticks)
  x1=$(xvfb_ticks)
  w1=$(wakeups)
  n1=$(cpu_ns)
  t1=$(date +%s%N)
  awk -v l="$label" -v g="$goal" -v wg="$wake_goal" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) \
    -v n=$((n1 - n0)) -v hz="$hz" -v ns=$((t1 - t0)) \
    'BEGIN { s = ns / 1e9; printf "%-32s %6.2f %% (%5.3f %%) (goal <= %4s %%) %6.1f wake-ups/s (goal %s)  Xvfb %5.1f %%\n",
             l, 100 * p / hz / s, 100 * n / ns, g, w / s, wg, 100 * x / hz / s }'
}

# Start-up: from starting each program to its window being mapped, the median of 21 starts in a
# copy of the run folder, with the sound the session has (the silent driver of the tests would hide
# what opening the sound costs).
mkdir -p "$E2E_SCRATCH/startup"
cp -R "$E2E_BUILD/run/." "$E2E_SCRATCH/startup/"
echo "start-up to the window mapped, median of 21 starts, load $(cut -d' ' -f1-3 /proc/loadavg)"
for program in paintbox cutedit tour; do
  if [ ! -x "$E2E_BUILD/bin/startup_time" ]; then
    echo "  not measured: $E2E_BUILD/bin/startup_time is not built (it needs the X11 headers)"
    break
  fi
  median=$(cd "$E2E_SCRATCH/startup" &&
    env -u SDL_AUDIODRIVER "$E2E_BUILD/bin/startup_time" 21 "$E2E_BUILD/bin/$program" | awk '/^median/ {print $2}')
  printf "%-34s %6s ms   (goal <= 40 ms)\n" "$program, start-up" "${median:-?}"
done

echo "percent of one core over ${seconds} s (utime + stime, and in brackets the scheduler's count)," \
  "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for program in ${MEASURE_PROGRAMS:-paintbox cutedit tour}; do
  start "$program"
  case $program in
    tour)
      park
      measure "tour, wheel turning" 1.5 - sleep "$seconds"
      # The "Animate" box at page (60, 205) stops the wheel.
      e2e_click 120 410
      park
      measure "tour, Animate off" 0.5 - sleep "$seconds"
      ;;
    *)
      park
      measure "$program, idle" 0.2 "<= 20" sleep "$seconds"
      # A name prompt: paintbox's Main/Load, cutedit's capture tool (page (40, 76)) and a drag.
      if [ "$program" = paintbox ]; then
        e2e_drag 20 10 60 66
      else
        e2e_click 160 365
        e2e_drag 400 480 480 523
      fi
      park
      measure "$program, prompt caret blinking" 0.5 - sleep "$seconds"
      e2e_key Escape
      ;;
  esac
  measure "$program, pointer moving 60/s" 10 - pointer_loop "$seconds"
  if [ "$program" = paintbox ]; then
    # The line, ellipse and box tools' buttons at page (20, 75), (20, 105) and (20, 140).
    for tool in "line 150" "ellipse 210" "box 280"; do
      e2e_click 40 "${tool#* }"
      measure "paintbox, ${tool% *} rubber band" 10 - rubber_band "$seconds"
    done
  fi
  e2e_stop
done
