// SPDX-License-Identifier: MIT
#include "machine/scenario/watchdog.h"

#include <gtest/gtest.h>

#include <atomic>

namespace machine::scenario {
namespace {

using namespace std::chrono_literals;

TEST(Watchdog, ReportsOnceWhenProgressStopsAndNotBefore) {
  std::atomic<uint64_t> counter{0};
  std::atomic<int> stalls{0};
  Watchdog watchdog([&] { return counter.load(); }, 1s, [&] { ++stalls; });
  // Busy for longer than the timeout, but never still for that long.
  for (int i = 0; i < 150; ++i) {
    ++counter;
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(stalls.load(), 0);
  for (int i = 0; i < 1000 && stalls.load() == 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(stalls.load(), 1);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(stalls.load(), 1);
}

}  // namespace
}  // namespace machine::scenario
