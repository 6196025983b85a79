// SPDX-License-Identifier: MIT
// A machine for control tests, run inside a scratch folder of its own so picture files written by
// one test never meet another's.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/uikit/machine_test.h"

namespace uikit::testing {

class ControlFixture : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    folder_.emplace("controls");
  }
  void TearDown() override {
    MachineTest::TearDown();
    folder_.reset();
  }

  // Paints a w x h test picture at (0, 0), each pixel its own colour from (x * 3 + y * 5 + 1), and
  // captures it as an image buffer.
  static Bytes testPicture(int w, int h) {
    const unsigned mask = bgi::getmaxcolor();
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) bgi::putpixel(x, y, pictureColour(x, y, mask));
    }
    Bytes image(bgi::imagesize(0, 0, w - 1, h - 1));
    bgi::getimage(0, 0, w - 1, h - 1, image.data());
    bgi::setfillstyle(bgi::SOLID_FILL, 0);
    bgi::bar(0, 0, w - 1, h - 1);
    return image;
  }
  static unsigned pictureColour(int x, int y, unsigned mask) { return (x * 3 + y * 5 + 1) & mask; }

  static Bytes word(uint16_t w) { return {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)}; }
  static Bytes join(const Bytes& a, const Bytes& b) {
    Bytes r = a;
    r.insert(r.end(), b.begin(), b.end());
    return r;
  }

  // True when every pixel of the rectangle has the colour.
  static bool allOf(int left, int top, int right, int bottom, unsigned colour) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (bgi::getpixel(x, y) != colour) return false;
      }
    }
    return true;
  }

  // Releases the left button after the code under test has polled the machine n more times.
  void releaseAfter(int n) {
    int left = n;
    host().setOnService([this, left]() mutable {
      if (--left == 0) host().setButtons(0);
    });
  }

 private:
  std::optional<test_support::ScratchFolder> folder_;
};

}  // namespace uikit::testing
