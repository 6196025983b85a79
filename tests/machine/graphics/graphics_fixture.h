// SPDX-License-Identifier: MIT
// The graphics library tests' machine: the scripted machine in a graphics mode, with views of the
// pages as rows of characters ('.' for colour 0, then 1-9, A-Z for the colour number).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/support/scripted_machine.h"

namespace graphics_test {

using Rows = std::vector<std::string>;

inline char glyphOf(uint8_t v) {
  if (v == 0) return '.';
  if (v < 10) return char('0' + v);
  if (v < 36) return char('A' + v - 10);
  return '#';
}

class GraphicsTest : public test_support::ScriptedMachineTest {
 protected:
  void TearDown() override {
    bgi::closegraph();
    ScriptedMachineTest::TearDown();
  }

  // VGA mode VGALO, VGAMED or VGAHI.
  void enterVga(int mode = bgi::VGAHI) {
    bgi::registerbgidriver(&bgi::EGAVGA_driver);
    int driver = bgi::VGA;
    bgi::initgraph(&driver, &mode, "");
    ASSERT_EQ(bgi::graphresult(), bgi::grOk);
  }
  void enterVga256() {
    int driver = bgi::installuserdriver("VGA256", nullptr);
    bgi::registerbgidriver(&bgi::VGA256_driver);
    int mode = 0;
    bgi::initgraph(&driver, &mode, "");
    ASSERT_EQ(bgi::graphresult(), bgi::grOk);
  }

  static uint8_t* page(int n = 0) { return video().page(n); }

  // Page pixels of the rectangle (x0, y0)-(x1, y1), inclusive.
  static Rows rows(int x0, int y0, int x1, int y1, int n = 0) {
    Rows out;
    for (int y = y0; y <= y1; ++y) {
      std::string s;
      for (int x = x0; x <= x1; ++x) s += glyphOf(at(x, y, n));
      out.push_back(s);
    }
    return out;
  }

  static std::vector<uint8_t> snapshot(int n = 0) { return pageBytes(n); }

  // Number of pixels that differ from a snapshot outside the rectangle (x0, y0)-(x1, y1).
  static int changedOutside(const std::vector<uint8_t>& before, int x0, int y0, int x1, int y1, int n = 0) {
    int changed = 0;
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if ((x < x0 || x > x1 || y < y0 || y > y1) && at(x, y, n) != before[y * width() + x]) ++changed;
    return changed;
  }

  // Fills the page with a deterministic mixture of colours, so that combining modes show.
  static void scribble(int n = 0) {
    uint8_t mask = video().colourMask();
    uint8_t* p = page(n);
    for (size_t i = 0; i < video().pageSize(); ++i) p[i] = uint8_t((i * 7 + i / 640 * 3) & mask);
  }
};

// A suite run in both colour depths: the parameter is true for the 256-colour driver and false for
// VGAHI. Instantiate it with ::testing::Bool() and depthName.
class BothDepthsTest : public GraphicsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    if (GetParam())
      enterVga256();
    else
      enterVga();
  }
};

inline std::string depthName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Colours256" : "Colours16";
}

}  // namespace graphics_test
