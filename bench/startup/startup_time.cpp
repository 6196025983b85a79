// SPDX-License-Identifier: MIT
#include "/tmp/perf-stamp.h"
// startup_time RUNS PROGRAM [ARGS...]: starts the program RUNS times on the X display and times each
// start, from the moment before it is started to the moment its first window is mapped, then ends it
// (SIGTERM). Prints each time and the median in milliseconds. Meant for a server without a window
// manager (Xvfb), where a program's window is a child of the root window and maps when it asks.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Waits up to `timeoutMs` for a window to be mapped on the root window; false on timeout or when
// the program ended first.
bool waitForMap(Display* display, pid_t child, double timeoutMs) {
  const double until = nowMs() + timeoutMs;
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return true;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    const double left = until - nowMs();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, int(std::min(left, 50.0)) + 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: startup_time RUNS PROGRAM [ARGS...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_time: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      // The program's own output (a missing sound card, say) is not the measurement's.
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) dup2(quiet, 1), dup2(quiet, 2);
      execvp(argv[2], argv + 2);
      _exit(127);
    }
    const bool mapped = waitForMap(display, child, 10000);
    const double took = nowMs() - start;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XSync(display, True);  // the ended program's unmap and destroy events
    if (!mapped) {
      std::fprintf(stderr, "startup_time: %s mapped no window\n", argv[2]);
      return 1;
    }
    times.push_back(took);
    std::printf("run %d: %.1f ms\n", i + 1, took);
  }
  std::sort(times.begin(), times.end());
  const size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::printf("median %.1f ms\n", median);
  XCloseDisplay(display);
  return 0;
}
