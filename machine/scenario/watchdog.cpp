// SPDX-License-Identifier: MIT
#include "machine/scenario/watchdog.h"

namespace machine::scenario {

// The constructor starts a thread that polls progress_ until the counter has stood still for the
// timeout, or until the destructor sets stopping_ and joins it.
Watchdog::Watchdog(std::function<uint64_t()> progress, std::chrono::milliseconds timeout,
                   std::function<void()> stalled)
    : progress_(std::move(progress)), timeout_(timeout), stalled_(std::move(stalled)) {
  thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void Watchdog::watch() {
  using Clock = std::chrono::steady_clock;
  // A 3000 ms timeout samples every 100 ms; the 1 ms floor keeps timeouts below 30 ms from polling
  // without a pause.
  const auto sample = std::max(std::chrono::milliseconds(1), timeout_ / 30);
  uint64_t last = progress_();
  Clock::time_point lastChange = Clock::now();
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_.wait_for(lock, sample, [this] { return stopping_; })) {
    uint64_t now = progress_();
    if (now != last) {
      last = now;
      lastChange = Clock::now();
    } else if (Clock::now() - lastChange >= timeout_) {
      // Runs on the watching thread with mutex_ held, so it must not destroy this object.
      stalled_();
      return;
    }
  }
}

}  // namespace machine::scenario
