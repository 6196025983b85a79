// SPDX-License-Identifier: MIT
// Flood fill: where it spreads and where it stops.
#include <gtest/gtest.h>

#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::GraphicsTest;
using graphics_test::Rows;

class FloodFillTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    enterVga();
  }
  // Paints a picture given as rows of glyphs at the page's top-left corner.
  static void paint(const Rows& picture) {
    for (size_t y = 0; y < picture.size(); ++y)
      for (size_t x = 0; x < picture[y].size(); ++x) {
        char ch = picture[y][x];
        page()[y * width() + x] = ch == '.' ? 0 : uint8_t(ch >= 'A' ? ch - 'A' + 10 : ch - '0');
      }
  }
};

TEST_F(FloodFillTest, SpreadsThroughAConcaveShapeUpToTheBorderColour) {
  // A pocket reached only by going down one shaft and up the next, an enclosed room that must stay
  // as it is, and a pixel of another colour on the way, which the fill paints over.
  paint({
      "FFFFFFFFFFFFFFF",
      "F.....F.......F",
      "F.FFF.F.FFFFF.F",
      "F.F.F.F.F...F.F",
      "F.F.F...F.3.F.F",
      "F.F.FFFFF...F.F",
      "F.F.........F.F",
      "F.FFFFFFFFFFF.F",
      "F.....7.......F",
      "FFFFFFFFFFFFFFF",
  });
  setfillstyle(SOLID_FILL, 2);
  floodfill(1, 1, 15);
  EXPECT_EQ(rows(0, 0, 14, 9), (Rows{
                                   "FFFFFFFFFFFFFFF",
                                   "F22222F2222222F",
                                   "F2FFF2F2FFFFF2F",
                                   "F2F.F2F2F...F2F",
                                   "F2F.F222F.3.F2F",
                                   "F2F.FFFFF...F2F",
                                   "F2F.........F2F",
                                   "F2FFFFFFFFFFF2F",
                                   "F2222222222222F",
                                   "FFFFFFFFFFFFFFF",
                               }));
  EXPECT_EQ(at(15, 0), 0) << "nothing leaks past the border";
}

TEST_F(FloodFillTest, DiagonalGapsDoNotLeak) {
  paint({
      "..F..",
      ".F.F.",
      "F...F",
      ".F.F.",
      "..F..",
  });
  setfillstyle(SOLID_FILL, 4);
  floodfill(2, 2, 15);
  EXPECT_EQ(rows(0, 0, 4, 4), (Rows{"..F..", ".F4F.", "F444F", ".F4F.", "..F.."}));
}

TEST_F(FloodFillTest, StopsAtTheViewportEdges) {
  setviewport(100, 50, 619, 459, 1);
  setfillstyle(SOLID_FILL, 1);
  floodfill(10, 10, 15);
  std::vector<uint8_t> empty(snapshot().size(), 0);
  EXPECT_EQ(changedOutside(empty, 100, 50, 619, 459), 0);
  EXPECT_EQ(at(100, 50), 1);
  EXPECT_EQ(at(619, 459), 1);
  // With clipping off the page's edges bound it.
  setviewport(100, 50, 619, 459, 0);
  setfillstyle(SOLID_FILL, 3);
  floodfill(-90, -40, 15);
  EXPECT_EQ(at(0, 0), 3);
  EXPECT_EQ(at(639, 479), 3);
}

TEST_F(FloodFillTest, FillColourEqualToTheBorderOrPatternedStillEnds) {
  struct Case {
    int pattern, colour;
  };
  const Case cases[] = {
      {SOLID_FILL, 15}, {SOLID_FILL, 0}, {INTERLEAVE_FILL, 15}, {EMPTY_FILL, 4}, {XHATCH_FILL, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern * 100 + c.colour);
    cleardevice();
    setcolor(15);
    rectangle(10, 10, 60, 40);
    setfillstyle(c.pattern, c.colour);
    floodfill(30, 20, 15);
    // The fill stays inside and reaches every inside pixel at least once: compare with a bar.
    std::vector<uint8_t> filled = snapshot();
    cleardevice();
    setcolor(15);
    rectangle(10, 10, 60, 40);
    bar(11, 11, 59, 39);
    EXPECT_EQ(filled, snapshot());
  }
}

TEST_F(FloodFillTest, SeedOnTheBorderOrOutsideTheViewportDoesNothing) {
  setcolor(15);
  rectangle(10, 10, 60, 40);
  std::vector<uint8_t> before = snapshot();
  setfillstyle(SOLID_FILL, 2);
  floodfill(10, 20, 15);
  setviewport(0, 0, 100, 100, 1);
  floodfill(200, 200, 15);
  floodfill(-1, 5, 15);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FloodFillTest, WindowBandBetweenTwoFrames) {
  // The window's red band: interleaved pattern between two black frames on a white body.
  setfillstyle(SOLID_FILL, 15);
  bar(0, 0, 200, 200);
  setcolor(0);
  rectangle(20, 20, 120, 100);
  rectangle(24, 24, 116, 96);
  setfillstyle(INTERLEAVE_FILL, 4);
  floodfill(21, 21, 0);
  EXPECT_EQ(at(50, 50), 15) << "inside the inner frame";
  EXPECT_EQ(at(10, 10), 15) << "outside the outer frame";
  int red = 0;
  for (int x = 21; x <= 23; ++x)
    for (int y = 21; y <= 99; ++y) red += at(x, y) == 4;
  EXPECT_GT(red, 50);
}

}  // namespace
