// SPDX-License-Identifier: MIT
// The toolkit tests' machine: the scripted machine with the toolkit's globals reset, entering a
// graphics mode as Screen does, with or without the mouse made ready.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/support/file_bytes.h"
#include "tests/support/input_script.h"
#include "tests/support/scripted_machine.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

namespace uikit::testing {

using test_support::Bytes;
using test_support::InputScript;
using test_support::kLeft;
using test_support::kRight;
using test_support::kTickMicros;
using test_support::readBytes;
using test_support::writeBytes;

enum class Mode { VgaHigh, Vga256 };

class MachineTest : public test_support::ScriptedMachineTest {
 protected:
  explicit MachineTest(int64_t startTime = machine::host::ScriptedHost::kEightOClock)
      : ScriptedMachineTest(startTime) {}

  void SetUp() override {
    ScriptedMachineTest::SetUp();
    mouse = Mouse{};
    xHalving = 0;
  }
  void TearDown() override {
    bgi::closegraph();
    ScriptedMachineTest::TearDown();
  }

  // The graphics mode alone.
  void startHigh() { screen.initVgaHigh(); }
  void start256() { screen.initVga256(); }
  // The mode with the mouse driver reset and the mouse enabled.
  using ScriptedMachineTest::start;
  void start(Mode mode) {
    if (mode == Mode::VgaHigh)
      startHigh();
    else
      start256();
    mouse.init();
    mouse.enable();
  }

  // Fills the screen with a pattern of every colour so that restoring and XOR show up.
  void paintPattern() {
    const int colours = bgi::getmaxcolor() + 1;
    uint8_t* page = video().page(0);
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        page[y * width() + x] = static_cast<uint8_t>((x / 3 + y * 7) % colours);
    video().changed();
  }

  std::vector<uint8_t> page(int n = 0) { return pageBytes(n); }
  // The pixel as the program reads it: in the viewport, on the active page.
  static unsigned pixel(int x, int y) { return bgi::getpixel(x, y); }

  Screen screen;
};

}  // namespace uikit::testing
