#include "machine/host/sdl/quit_signals.h"

#include <atomic>
#include <csignal>

namespace machine::host {
namespace {

std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void onSignal(int) {
  signalled.store(true, std::memory_order_relaxed);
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

}  // namespace machine::host
