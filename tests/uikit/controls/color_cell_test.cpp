// SPDX-License-Identifier: MIT
#include "uikit/controls/color_cell.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/uikit/controls/control_fixture.h"

namespace uikit {
namespace {

using testing::ControlFixture;

// Checks what a ColorCell paints and when it reports the pointer or a click. Tests start in the
// high mode with a cell filling (22, 208) to (41, 227), let it draw or poll the simulated mouse,
// then compare pixels or the returned flag.
class ColorCellTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    startHigh();
    cell.init(22, 208, 20, 20, 3);
  }
  ColorCell cell;
};

TEST_F(ColorCellTest, DrawFillsTheCellAndFramesItOnePixelOutside) {
  cell.draw(15);
  EXPECT_TRUE(allOf(22, 208, 41, 227, 3));
  EXPECT_TRUE(allOf(21, 207, 42, 207, 15));
  EXPECT_TRUE(allOf(21, 228, 42, 228, 15));
  EXPECT_TRUE(allOf(21, 207, 21, 228, 15));
  EXPECT_TRUE(allOf(42, 207, 42, 228, 15));
  EXPECT_EQ(pixel(20, 206), 0u);
  EXPECT_EQ(pixel(43, 229), 0u);
  EXPECT_EQ(cell.getFillColour(), 3);
}

TEST_F(ColorCellTest, NeighbouringCellsShareTheFrameColumnButNoFill) {
  ColorCell right;
  // x = 43 is 22 + 20 + 1, so column 42 is the right frame of one cell and the left frame of the
  // next.
  right.init(43, 208, 20, 20, 4);
  cell.draw(15);
  right.draw(15);
  EXPECT_EQ(pixel(41, 215), 3u);
  EXPECT_EQ(pixel(42, 215), 15u);
  EXPECT_EQ(pixel(43, 215), 4u);
}

TEST_F(ColorCellTest, PointerCountsOnlyOverTheFill) {
  struct Case {
    int x, y;
    int16_t over;
  };
  const Case cases[] = {{22, 208, 1}, {41, 227, 1}, {30, 215, 1}, {42, 227, 0},
                        {21, 208, 0}, {22, 207, 0}, {22, 228, 0}, {41, 228, 0}};
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    host().setButtons(2);  // buttons are not looked at
    EXPECT_EQ(cell.isPointerOver(), c.over) << c.x << "," << c.y;
  }
}

TEST_F(ColorCellTest, InterleavedLookHasABlackFrameWhateverTheColourAndLineStyle) {
  ColorCell box;
  box.init(104, 104, 15, 15, 7);
  screen.clear(2);
  bgi::setcolor(5);
  // A frame that inherited this style and colour would show gaps of background 2 or pixels of 5 in
  // the checks below.
  bgi::setlinestyle(bgi::DOTTED_LINE, 0, bgi::NORM_WIDTH);
  box.drawInterleaved();
  EXPECT_EQ(bgi::getcolor(), 0);
  EXPECT_TRUE(allOf(103, 103, 119, 103, 0));
  EXPECT_TRUE(allOf(103, 119, 119, 119, 0));
  EXPECT_TRUE(allOf(103, 103, 103, 119, 0));
  EXPECT_TRUE(allOf(119, 103, 119, 119, 0));
  // The inside is the pattern: fill colour and background, nothing else.
  std::set<unsigned> inside;
  for (int y = 104; y <= 118; ++y) {
    for (int x = 104; x <= 118; ++x) inside.insert(pixel(x, y));
  }
  EXPECT_EQ(inside, (std::set<unsigned>{0, 7}));
  EXPECT_EQ(pixel(120, 120), 2u);
}

TEST_F(ColorCellTest, IsClickedWaitsForTheRelease) {
  struct Case {
    int x, y;
    unsigned buttons;
    int16_t clicked;
  };
  const Case cases[] = {{30, 215, 1, 1}, {50, 215, 1, 0}, {30, 215, 0, 0}, {30, 215, 2, 0}};
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    host().setButtons(c.buttons);
    // The button goes up during polling, so isClicked() has to keep polling until then to pass the
    // leftPressed() check. That also holds at x = 50, where the press is off the fill and the
    // result is 0.
    if (c.buttons == 1) releaseAfter(50);
    EXPECT_EQ(cell.isClicked(), c.clicked) << c.x << " buttons " << c.buttons;
    EXPECT_EQ(mouse.leftPressed(), 0);
    // Removes the countdown so that it cannot release the button of the next case.
    host().setOnService(nullptr);
  }
}

}  // namespace
}  // namespace uikit
