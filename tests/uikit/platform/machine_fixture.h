// A fresh machine under the scripted host for each test, with the toolkit's globals reset.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "machine/dos/program.h"
#include "machine/graphics/graphics.h"
#include "machine/host/scripted/scripted_host.h"
#include "tests/support/video_pages.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

namespace uikit::fixture {

// Microseconds of one BIOS tick (18.2065 Hz).
constexpr int64_t kTickMicros = 54925;

class MachineFixture : public ::testing::Test {
 protected:
  explicit MachineFixture(int64_t startTime = machine::host::ScriptedHost::kEightOClock) : host(startTime) {}

  void SetUp() override {
    dos::attachHost(host);
    mouse = Mouse{};
    xHalving = 0;
  }

  void startHigh() { screen.initVgaHigh(); }
  void start256() { screen.initVga256(); }

  // Lets whole BIOS ticks pass without the code under test running.
  void passTicks(int ticks) { host.advance(ticks * kTickMicros + 1); }

  static unsigned pixel(int x, int y) { return bgi::getpixel(x, y); }

  machine::host::ScriptedHost host;
  Screen screen;
};

}  // namespace uikit::fixture
