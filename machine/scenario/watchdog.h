// SPDX-License-Identifier: MIT
// Notices a program that has stopped calling into the machine: a thread that samples a progress
// counter and calls `stalled` once when it has not changed for the whole timeout of real time.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace machine::scenario {

class Watchdog {
 public:
  Watchdog(std::function<uint64_t()> progress, std::chrono::milliseconds timeout,
           std::function<void()> stalled);
  ~Watchdog();  // stops the thread
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  void watch();

  std::function<uint64_t()> progress_;
  std::chrono::milliseconds timeout_;
  std::function<void()> stalled_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace machine::scenario
