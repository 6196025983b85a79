// SPDX-License-Identifier: MIT
#include "uikit/controls/panel.h"

#include <gtest/gtest.h>

#include "tests/uikit/controls/control_fixture.h"

namespace uikit {
namespace {

using testing::ControlFixture;

class PanelTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    startHigh();
  }
};

struct Corner {
  int dx, dy;      // from (x, y); negative counts back from (R, B): -1 is R or B, -2 is R - 1 ...
  unsigned light;  // 1: the light colour, 0: the dark colour, 2: the grey face
};

int offset(int base, int extent, int d) {
  return d >= 0 ? base + d : base + extent + 1 + d;
}

TEST_F(PanelTest, BevelsPutEachColourOnItsEdgesAndCorners) {
  // The two-pixel bevel and the outline, raised and sunken: sunken swaps exactly the two colours.
  const Corner bevel[] = {{0, 0, 1},  {1, 1, 1},   {-3, 0, 1},  {0, -3, 1}, {-1, 0, 0},
                          {0, -1, 0}, {-1, -1, 0}, {-2, -2, 0}, {-2, 1, 0}, {1, -2, 0},
                          {2, 2, 2},  {-3, -3, 2}, {-2, 0, 1},  {0, -2, 1}};
  const Corner outline[] = {{0, 0, 1},  {-2, 0, 1},  {0, -2, 1}, {-1, 0, 0},
                            {0, -1, 0}, {-1, -1, 0}, {1, 1, 2},  {-2, -2, 2}};
  struct Case {
    int16_t raised, outlineOnly;
    const Corner* corners;
    size_t count;
  };
  const Case cases[] = {{1, 0, bevel, std::size(bevel)},
                        {0, 0, bevel, std::size(bevel)},
                        {1, 1, outline, std::size(outline)},
                        {0, 1, outline, std::size(outline)}};
  for (const Case& c : cases) {
    screen.clear(0);
    Panel panel;
    panel.init(5, 25, 75, 400, c.raised, c.outlineOnly);
    panel.draw();
    const unsigned light = c.raised ? 15 : 8;
    const unsigned dark = c.raised ? 8 : 15;
    for (size_t i = 0; i < c.count; ++i) {
      const Corner& k = c.corners[i];
      const unsigned want = k.light == 2 ? 7 : (k.light == 1 ? light : dark);
      EXPECT_EQ(pixel(offset(5, 75, k.dx), offset(25, 400, k.dy)), want)
          << "raised " << c.raised << " outline " << c.outlineOnly << " at " << k.dx << "," << k.dy;
    }
    EXPECT_EQ(bgi::getcolor(), static_cast<int>(dark));
    // (5, 25)-(80, 425) inclusive and nothing beyond.
    EXPECT_EQ(pixel(81, 100), 0u);
    EXPECT_EQ(pixel(40, 426), 0u);
    EXPECT_EQ(pixel(4, 100), 0u);
  }
}

TEST_F(PanelTest, DoublePanelInsetsASunkenPanelByFour) {
  DoublePanel frame;
  frame.init(60, 20, 250, 150, 0);
  frame.draw();
  EXPECT_EQ(frame.inner.x, 64);
  EXPECT_EQ(frame.inner.y, 24);
  EXPECT_EQ(frame.inner.width, 242);
  EXPECT_EQ(frame.inner.height, 142);
  EXPECT_EQ(pixel(60, 20), 15u);  // outer raised
  EXPECT_EQ(pixel(310, 170), 8u);
  EXPECT_EQ(pixel(62, 22), 7u);  // groove between the two
  EXPECT_EQ(pixel(64, 24), 8u);  // inner sunken
  EXPECT_EQ(pixel(65, 25), 8u);
  EXPECT_EQ(pixel(306, 166), 15u);
  EXPECT_EQ(pixel(305, 165), 15u);
  EXPECT_EQ(pixel(66, 26), 7u);  // the grey interior
  EXPECT_EQ(pixel(311, 171), 0u);
}

}  // namespace
}  // namespace uikit
