// Fill styles, bars, filled polygons, circles, arcs and ellipses.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::GraphicsTest;
using graphics_test::Rows;

class FillsTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    enterVga();
  }
};

TEST_F(FillsTest, EachFillStyleHasItsOwnPatternAndEmptyPaintsZero) {
  std::vector<Rows> seen;
  for (int style = EMPTY_FILL; style <= CLOSE_DOT_FILL; ++style) {
    SCOPED_TRACE(style);
    scribble();
    setfillstyle(style, 14);
    bar(0, 0, 15, 15);
    Rows tile = rows(0, 0, 7, 7);
    // The 8x8 tile repeats across and down.
    EXPECT_EQ(rows(8, 0, 15, 7), tile);
    EXPECT_EQ(rows(0, 8, 7, 15), tile);
    for (const std::string& r : tile) EXPECT_EQ(r.find_first_not_of(".E"), std::string::npos) << r;
    for (const Rows& other : seen) EXPECT_NE(tile, other);
    seen.push_back(tile);
  }
  EXPECT_EQ(seen[EMPTY_FILL], Rows(8, "........"));
  EXPECT_EQ(seen[SOLID_FILL], Rows(8, "EEEEEEEE"));
}

TEST_F(FillsTest, PatternsAreAnchoredToThePageNotTheViewport) {
  setfillstyle(XHATCH_FILL, 3);
  bar(0, 0, 639, 479);
  std::vector<uint8_t> whole = snapshot();
  cleardevice();
  setviewport(13, 7, 200, 200, 1);
  bar(0, 0, 20, 20);
  for (int y = 7; y <= 27; ++y)
    for (int x = 13; x <= 33; ++x) ASSERT_EQ(at(x, y), whole[y * 640 + x]) << x << "," << y;
  EXPECT_EQ(changedOutside(std::vector<uint8_t>(whole.size(), 0), 13, 7, 33, 27), 0);
}

TEST_F(FillsTest, UserPattern) {
  const char checker[8] = {char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55};
  setfillpattern(checker, 6);
  fillsettingstype f;
  getfillsettings(&f);
  EXPECT_EQ(f.pattern, USER_FILL);
  EXPECT_EQ(f.color, 6);
  char back[8] = {};
  getfillpattern(back);
  EXPECT_EQ(std::string(back, 8), std::string(checker, 8));
  bar(0, 0, 3, 1);
  EXPECT_EQ(rows(0, 0, 3, 1), (Rows{"6.6.", ".6.6"}));
  setfillstyle(13, 1);
  EXPECT_EQ(graphresult(), grError);
}

TEST_F(FillsTest, BarIncludesCornersAndHasNoOutline) {
  setcolor(15);
  setfillstyle(SOLID_FILL, 3);
  bar(5, 3, 1, 1);
  EXPECT_EQ(rows(0, 0, 6, 4), (Rows{
                                  ".......",
                                  ".33333.",
                                  ".33333.",
                                  ".33333.",
                                  ".......",
                              }));
}

TEST_F(FillsTest, Bar3dOutlinesInTheDrawingColour) {
  setcolor(15);
  setfillstyle(SOLID_FILL, 3);
  bar3d(1, 1, 5, 4, 0, 0);
  EXPECT_EQ(rows(0, 0, 6, 5), (Rows{
                                  ".......",
                                  ".FFFFF.",
                                  ".F333F.",
                                  ".F333F.",
                                  ".FFFFF.",
                                  ".......",
                              }));
  cleardevice();
  bar3d(10, 10, 20, 20, 4, 1);
  EXPECT_EQ(at(24, 16), 15) << "right side";
  EXPECT_EQ(at(24, 6), 15) << "back corner";
  EXPECT_EQ(at(17, 6), 15) << "top";
  cleardevice();
  bar3d(10, 10, 20, 20, 4, 0);
  EXPECT_EQ(at(24, 16), 15);
  EXPECT_EQ(at(17, 6), 0) << "no top";
}

TEST_F(FillsTest, FillpolyOutlinesAndFills) {
  setcolor(15);
  setfillstyle(SOLID_FILL, 2);
  const int box[] = {2, 2, 10, 2, 10, 7, 2, 7};
  fillpoly(4, box);
  EXPECT_EQ(rows(0, 0, 12, 9), (Rows{
                                   ".............",
                                   ".............",
                                   "..FFFFFFFFF..",
                                   "..F2222222F..",
                                   "..F2222222F..",
                                   "..F2222222F..",
                                   "..F2222222F..",
                                   "..FFFFFFFFF..",
                                   ".............",
                                   ".............",
                               }));
  // A concave outline keeps its notch empty.
  cleardevice();
  const int u[] = {2, 2, 5, 2, 5, 6, 8, 6, 8, 2, 11, 2, 11, 10, 2, 10};
  fillpoly(8, u);
  EXPECT_EQ(rows(0, 0, 13, 11), (Rows{
                                    "..............",
                                    "..............",
                                    "..FFFF..FFFF..",
                                    "..F22F..F22F..",
                                    "..F22F..F22F..",
                                    "..F22F..F22F..",
                                    "..F22FFFF22F..",
                                    "..F22222222F..",
                                    "..F22222222F..",
                                    "..F22222222F..",
                                    "..FFFFFFFFFF..",
                                    "..............",
                                }));
}

TEST_F(FillsTest, FillellipseOutlinesAndFills) {
  setcolor(15);
  setfillstyle(SOLID_FILL, 2);
  fillellipse(10, 10, 6, 4);
  EXPECT_EQ(rows(2, 5, 18, 15), (Rows{
                                    ".................",
                                    "......FFFFF......",
                                    "....FF22222FF....",
                                    "...F222222222F...",
                                    "..F22222222222F..",
                                    "..F22222222222F..",
                                    "..F22222222222F..",
                                    "...F222222222F...",
                                    "....FF22222FF....",
                                    "......FFFFF......",
                                    ".................",
                                }));
  // The cut-out editor's brush: a small disc, patterned inside.
  cleardevice();
  setfillstyle(LINE_FILL, 4);
  fillellipse(100, 100, 5, 5);
  EXPECT_EQ(at(105, 100), 15);
  EXPECT_EQ(at(95, 100), 15);
  EXPECT_EQ(at(100, 95), 15);
  std::set<int> inside;
  for (int y = 97; y <= 103; ++y) inside.insert(at(100, y));
  EXPECT_EQ(inside, (std::set<int>{0, 4})) << "pattern inside: fill colour and 0";
}

TEST_F(FillsTest, CirclePixelsLieOnTheRadius) {
  setcolor(7);
  circle(50, 40, 20);
  int count = 0;
  for (int y = 10; y <= 70; ++y)
    for (int x = 20; x <= 80; ++x)
      if (at(x, y) != 0) {
        ++count;
        double r = std::hypot(x - 50, y - 40);
        EXPECT_NEAR(r, 20, 0.6) << x << "," << y;
        EXPECT_EQ(at(100 - x, y), 7) << "symmetric";
        EXPECT_EQ(at(x, 80 - y), 7);
      }
  EXPECT_GT(count, 100);
  for (auto [x, y] : {std::pair{70, 40}, {30, 40}, {50, 20}, {50, 60}}) EXPECT_EQ(at(x, y), 7);
}

TEST_F(FillsTest, ArcsRunCounterClockwiseFromThreeOClock) {
  setcolor(1);
  arc(10, 10, 0, 90, 5);
  EXPECT_EQ(rows(3, 3, 17, 11), (Rows{
                                    "...............",
                                    "...............",
                                    ".......111.....",
                                    "..........1....",
                                    "...........1...",
                                    "............1..",
                                    "............1..",
                                    "............1..",
                                    "...............",
                                }));
  arccoordstype a;
  getarccoords(&a);
  EXPECT_EQ(a.x, 10);
  EXPECT_EQ(a.y, 10);
  EXPECT_EQ(a.xstart, 15);
  EXPECT_EQ(a.ystart, 10);
  EXPECT_EQ(a.xend, 10);
  EXPECT_EQ(a.yend, 5);

  // The check box's two half circles: 45 to 225 and 225 round through 0 to 45 make one circle.
  cleardevice();
  arc(30, 30, 45, 225, 5);
  arc(30, 30, 225, 45, 5);
  std::vector<uint8_t> halves = snapshot();
  cleardevice();
  circle(30, 30, 5);
  EXPECT_EQ(snapshot(), halves);
  cleardevice();
  arc(30, 30, 45, 225, 5);
  EXPECT_EQ(at(25, 30), 1) << "9 o'clock lies between 45 and 225";
  EXPECT_EQ(at(35, 30), 0);
}

TEST_F(FillsTest, DegenerateEllipsesStillDraw) {
  setcolor(9);
  ellipse(20, 20, 0, 360, 0, 0);
  EXPECT_EQ(rows(19, 19, 21, 21), (Rows{"...", ".9.", "..."}));
  cleardevice();
  ellipse(20, 20, 0, 360, 3, 0);
  EXPECT_EQ(rows(16, 19, 24, 21), (Rows{".........", ".9999999.", "........."}));
  cleardevice();
  ellipse(20, 20, 0, 360, 0, 2);
  EXPECT_EQ(rows(19, 17, 21, 23), (Rows{"...", ".9.", ".9.", ".9.", ".9.", ".9.", "..."}));
}

TEST_F(FillsTest, ThickCircleIsThreePixelsWide) {
  setcolor(12);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  circle(50, 50, 10);
  EXPECT_EQ(rows(57, 50, 63, 50), (Rows{"..CCC.."}));
  EXPECT_EQ(rows(50, 37, 50, 43), (Rows{".", ".", "C", "C", "C", ".", "."}));
}

}  // namespace
