// SPDX-License-Identifier: MIT
#include "machine/host/sdl/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

namespace machine::host {
namespace {

// Turns SIGINT and SIGTERM into a flag that the host polls and, once a callback is registered,
// into a call on a detached thread. The handler only stores the flag and writes a byte to a pipe;
// the thread blocked reading that pipe takes the lock and makes the call.
std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);
// The signal handler writes a byte here; the waker thread reads it.
int wakePipe[2] = {-1, -1};
std::mutex wakeLock;  // guards wakeCall against the host going away
void (*wakeCall)() = nullptr;

void onSignal(int) {
  signalled.store(true, std::memory_order_relaxed);
  if (wakePipe[1] < 0) return;
  // write may change errno, which the interrupted code may still be about to read.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(wakePipe[1], &byte, 1);
  errno = saved;
}

void waitForSignal() {
  char byte;
  while (read(wakePipe[0], &byte, 1) < 0 && errno == EINTR) {
  }
  // Held through the call, so clearing wakeCall waits for a call in progress.
  std::lock_guard<std::mutex> lock(wakeLock);
  if (wakeCall != nullptr) wakeCall();
}

}  // namespace

void installQuitSignals() {
  struct sigaction action {};
  action.sa_handler = &onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool quitSignalled() {
  return signalled.load(std::memory_order_relaxed);
}

void wakeOnQuitSignal(void (*wake)()) {
  std::lock_guard<std::mutex> lock(wakeLock);
  wakeCall = wake;
  if (wake == nullptr || wakePipe[0] >= 0) return;
  if (pipe2(wakePipe, O_CLOEXEC) != 0) {
    wakePipe[0] = wakePipe[1] = -1;
    return;
  }
  std::thread(waitForSignal).detach();
}

}  // namespace machine::host
