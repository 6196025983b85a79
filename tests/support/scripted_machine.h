// SPDX-License-Identifier: MIT
// A fresh PC under a scripted host for each test, and the PC's video memory as tests read it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "machine/dos/pc.h"
#include "machine/dos/program.h"
#include "machine/host/scripted/scripted_host.h"

namespace test_support {

constexpr int64_t kTickMicros = 54925;  // one BIOS tick (18.2065 Hz)

class ScriptedMachineTest : public ::testing::Test {
 protected:
  explicit ScriptedMachineTest(int64_t startTime = machine::host::ScriptedHost::kEightOClock)
      : startTime_(startTime) {}

  void SetUp() override { start(startTime_); }
  void TearDown() override {
    if (host_) host_->setOnService(nullptr);
    dos::pc().setVideoMode(dos::VideoMemory::kTextMode);
    machine::host::install(nullptr);
  }

  // A fresh host at `time` (µs since midnight) and the machine reset under it.
  void start(int64_t time, bool mousePresent = true) {
    host_ = std::make_unique<machine::host::ScriptedHost>(time);
    host_->setMousePresent(mousePresent);
    dos::attachHost(*host_);
  }
  machine::host::ScriptedHost& host() const { return *host_; }

  // Lets whole BIOS ticks pass without the code under test running.
  void passTicks(int ticks) { host_->advance(ticks * kTickMicros + 1); }

  // Puts the video memory into a BIOS mode through the PC, without the graphics library.
  static void setVideoMode(uint8_t biosMode) { ASSERT_TRUE(dos::pc().setVideoMode(biosMode)); }
  static dos::VideoMemory& video() { return dos::pc().video(); }
  static int width() { return video().width(); }
  static int height() { return video().height(); }
  // The colour number at (x, y) of page n, whatever the viewport.
  static uint8_t at(int x, int y, int n = 0) {
    return video().page(n)[size_t(y) * size_t(width()) + size_t(x)];
  }
  // A copy of page n (empty in text mode).
  static std::vector<uint8_t> pageBytes(int n = 0) {
    const uint8_t* p = video().page(n);
    return p == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(p, p + video().pageSize());
  }

 private:
  int64_t startTime_;
  std::unique_ptr<machine::host::ScriptedHost> host_;
};

}  // namespace test_support
