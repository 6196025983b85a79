// SPDX-License-Identifier: MIT
// Fill styles, bars, filled polygons, circles, arcs and ellipses.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <set>
#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::GraphicsTest;
using graphics_test::Rows;

// Corner coordinates are inclusive, so a single pixel at (4,4) is the box (4,4)-(4,4). The
// defaulted comparison lets EXPECT_EQ check all four sides at once.
struct Box {
  int left, top, right, bottom;
  // A one-pixel box has left == right, so only left > right can mean that nothing was drawn.
  // drawnBox leaves its starting values in that state on a blank page.
  bool empty() const { return left > right; }
  bool operator==(const Box&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints readable corners instead of
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

class FillsTest : public GraphicsTest {
 protected:
  // The base set-up runs first, then the default VGAHI mode gives a 640 by 480 page. The
  // coordinates and the literal row length of 640 used below depend on that size.
  void SetUp() override {
    GraphicsTest::SetUp();
    enterVga();
  }

  // The smallest rectangle holding every non-zero pixel of page 0; empty when there is none.
  static Box drawnBox() {
    // The extremes start inside out, so the first coloured pixel replaces all four through min and
    // max.
    Box b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const uint8_t* p = page(0);
    const int w = width(), h = height();
    // The page holds one byte per pixel, row after row, so p moves on by one width for each y and
    // p[x] stays within the current row.
    for (int y = 0; y < h; ++y, p += w) {
      for (int x = 0; x < w; ++x) {
        if (p[x] == 0) continue;
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
      }
    }
    return b;
  }
};

// Each style's 8x8 tile as the user sees it in the fill colour (E is colour 14); EMPTY_FILL paints 0.
TEST_F(FillsTest, EachFillStyleDrawsItsTile) {
  struct Case {
    int style;
    Rows tile;
  };
  const Case cases[] = {
      {EMPTY_FILL,
       {"........", "........", "........", "........", "........", "........", "........", "........"}},
      {SOLID_FILL,
       {"EEEEEEEE", "EEEEEEEE", "EEEEEEEE", "EEEEEEEE", "EEEEEEEE", "EEEEEEEE", "EEEEEEEE", "EEEEEEEE"}},
      {LINE_FILL,
       {"EEEEEEEE", "EEEEEEEE", "........", "........", "EEEEEEEE", "EEEEEEEE", "........", "........"}},
      {LTSLASH_FILL,
       {".......E", "......E.", ".....E..", "....E...", "...E....", "..E.....", ".E......", "E......."}},
      {SLASH_FILL,
       {"......EE", ".....EE.", "....EE..", "...EE...", "..EE....", ".EE.....", "EE......", "E......E"}},
      {BKSLASH_FILL,
       {"EE......", ".EE.....", "..EE....", "...EE...", "....EE..", ".....EE.", "......EE", "E......E"}},
      {LTBKSLASH_FILL,
       {"E.......", ".E......", "..E.....", "...E....", "....E...", ".....E..", "......E.", ".......E"}},
      {HATCH_FILL,
       {"EEEEEEEE", "E...E...", "E...E...", "E...E...", "EEEEEEEE", "E...E...", "E...E...", "E...E..."}},
      {XHATCH_FILL,
       {"E......E", ".E....E.", "..E..E..", "...EE...", "...EE...", "..E..E..", ".E....E.", "E......E"}},
      {INTERLEAVE_FILL,
       {"EE..EE..", "..EE..EE", "EE..EE..", "..EE..EE", "EE..EE..", "..EE..EE", "EE..EE..", "..EE..EE"}},
      {WIDE_DOT_FILL,
       {"E.......", "........", "........", "........", "....E...", "........", "........", "........"}},
      {CLOSE_DOT_FILL,
       {"E...E...", "........", "..E...E.", "........", "E...E...", "........", "..E...E.", "........"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // The page starts as a mixture of colours so that the dots in a tile must really be painted as
    // 0. On a blank page EMPTY_FILL would pass without drawing anything.
    scribble();
    setfillstyle(c.style, 14);
    // Both corners are included, so 0 to 15 gives 16 pixels each way, which is two tiles across
    // and two down.
    bar(0, 0, 15, 15);
    // The tile repeats across and down.
    EXPECT_EQ(rows(0, 0, 7, 7), c.tile);
    EXPECT_EQ(rows(8, 0, 15, 7), c.tile);
    EXPECT_EQ(rows(0, 8, 7, 15), c.tile);
  }
}

TEST_F(FillsTest, PatternsAreAnchoredToThePageNotTheViewport) {
  setfillstyle(XHATCH_FILL, 3);
  bar(0, 0, 639, 479);
  std::vector<uint8_t> whole = snapshot();
  cleardevice();
  // The origin is deliberately not a multiple of 8. Page pixel (13,7) falls on column 5 of tile
  // row 7, which is blank, while a pattern anchored to the viewport would start there with column
  // 0 of row 0, which is set.
  setviewport(13, 7, 200, 200, 1);
  // Bar coordinates are relative to the viewport, so 0 to 20 lands on page columns 13 to 33 and
  // rows 7 to 27.
  bar(0, 0, 20, 20);
  for (int y = 7; y <= 27; ++y)
    for (int x = 13; x <= 33; ++x) ASSERT_EQ(at(x, y), whole[y * 640 + x]) << x << "," << y;
  // The all-zero vector stands for the cleared page, so this counts the coloured pixels that fell
  // outside the bar.
  EXPECT_EQ(changedOutside(std::vector<uint8_t>(whole.size(), 0), 13, 7, 33, 27), 0);
}

TEST_F(FillsTest, UserPattern) {
  // The casts are needed because 0xAA does not fit a signed char, and a braced initialiser rejects
  // a narrowing constant.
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
  // Each byte is one row with its highest bit leftmost: 0xAA is 10101010 and gives "6.6.", 0x55 is
  // 01010101 and gives ".6.6".
  EXPECT_EQ(rows(0, 0, 3, 1), (Rows{"6.6.", ".6.6"}));
  // A style number outside the known ones is refused and reported through graphresult.
  setfillstyle(13, 1);
  EXPECT_EQ(graphresult(), grError);
}

TEST_F(FillsTest, BarIncludesCornersAndHasNoOutline) {
  setcolor(15);
  setfillstyle(SOLID_FILL, 3);
  // The corners come in reverse order on both axes. The bar must still cover columns 1 to 5 and
  // rows 1 to 3, and colour 15 would show up if it drew an outline.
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
  // The front is a bar with an outline; the right side recedes up and to the right by the depth, the
  // top only when asked for.
  struct Case {
    int depth, topflag;
    Rows picture;
  };
  // With depth 3 the front's top right corner (5,4) moves to (8,1) and its bottom right corner
  // (5,7) to (8,4). Without the top flag the edge from (8,1) to (8,4) and the lower slanting line
  // remain.
  const Case cases[] = {
      {0,
       0,
       {"..........", "..........", "..........", "..........", ".FFFFF....", ".F333F....", ".F333F....",
        ".FFFFF....", ".........."}},
      {3,
       1,
       {"..........", "....FFFFF.", "...F...FF.", "..F...F.F.", ".FFFFF..F.", ".F333F.F..", ".F333FF...",
        ".FFFFF....", ".........."}},
      {3,
       0,
       {"..........", "........F.", "........F.", "........F.", ".FFFFF..F.", ".F333F.F..", ".F333FF...",
        ".FFFFF....", ".........."}},
  };
  for (const Case& c : cases) {
    // The pictures differ in how far they reach, so pixels left from a deeper case would spoil the
    // next comparison.
    cleardevice();
    setcolor(15);
    setfillstyle(SOLID_FILL, 3);
    bar3d(1, 4, 5, 7, c.depth, c.topflag);
    EXPECT_EQ(rows(0, 0, 9, 8), c.picture) << "depth " << c.depth << " top " << c.topflag;
  }
}

TEST_F(FillsTest, FillpolyOutlinesAndFills) {
  setcolor(15);
  setfillstyle(SOLID_FILL, 2);
  // Points are flat x,y pairs and the first is not repeated at the end. The left edge from (2,7)
  // back to (2,2) appears only because fillpoly closes the outline itself.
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
  // A row through the notch crosses the outline four times. Row 4 meets it at columns 2, 5, 8 and
  // 11, so 3-4 and 9-10 are filled while 6-7 stay blank.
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
  // Radii 6 and 4 around (10,10) reach columns 4 to 16 and rows 6 to 14. The window read below is
  // larger, so its blank margin shows any overshoot.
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
  // These seven rows lie well inside the outline at 95 and 105. LINE_FILL sets tile rows 0, 1, 4
  // and 5, so rows 97, 100 and 101 take colour 4 and the other four are 0.
  for (int y = 97; y <= 103; ++y) inside.insert(at(100, y));
  EXPECT_EQ(inside, (std::set<int>{0, 4})) << "pattern inside: fill colour and 0";
}

TEST_F(FillsTest, CirclePixelsLieOnTheRadius) {
  setcolor(7);
  circle(50, 40, 20);
  int count = 0;
  // The scan reaches ten pixels beyond the circle on each side, so stray pixels near it are also
  // measured against the radius.
  for (int y = 10; y <= 70; ++y)
    for (int x = 20; x <= 80; ++x)
      if (at(x, y) != 0) {
        ++count;
        double r = std::hypot(x - 50, y - 40);
        EXPECT_NEAR(r, 20, 0.6) << x << "," << y;
        // Mirroring about the centre (50,40) maps x to 100 - x and y to 80 - y, so (70,40) must
        // have a partner at (30,40).
        EXPECT_EQ(at(100 - x, y), 7) << "symmetric";
        EXPECT_EQ(at(x, 80 - y), 7);
      }
  // The checks above run only for coloured pixels and would pass on a blank page. An unbroken thin
  // circle of radius 20 has roughly 113 pixels, so this also catches large gaps.
  EXPECT_GT(count, 100);
  for (auto [x, y] : {std::pair{70, 40}, {30, 40}, {50, 20}, {50, 60}}) EXPECT_EQ(at(x, y), 7);
}

TEST_F(FillsTest, ArcsRunCounterClockwiseFromThreeOClock) {
  setcolor(1);
  // Angles turn counterclockwise on the screen although y grows downwards: 0 degrees is (15,10)
  // and 90 degrees is (10,5), above the centre.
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
  // An end angle smaller than the start means the arc passes through 0, here covering 225 to 360
  // and then 0 to 45.
  arc(30, 30, 225, 45, 5);
  std::vector<uint8_t> halves = snapshot();
  cleardevice();
  circle(30, 30, 5);
  EXPECT_EQ(snapshot(), halves);
  // So do four quarters of a large circle, whose pixels just below 3 o'clock lie within a degree.
  cleardevice();
  // At radius 100 one degree spans about 1.7 pixels. The pixel (400,201) lies at about 359.4
  // degrees and must still belong to the last quarter, or the joined circle would have a hole.
  for (int a = 0; a < 360; a += 90) arc(300, 200, a, a + 90, 100);
  std::vector<uint8_t> quarters = snapshot();
  cleardevice();
  circle(300, 200, 100);
  EXPECT_EQ(snapshot(), quarters);
  cleardevice();
  arc(30, 30, 45, 225, 5);
  EXPECT_EQ(at(25, 30), 1) << "9 o'clock lies between 45 and 225";
  EXPECT_EQ(at(35, 30), 0);
}

TEST_F(FillsTest, DegenerateEllipsesStillDraw) {
  setcolor(9);
  // A zero radius collapses that axis to a single pixel but does not suppress the drawing. The
  // other axis keeps its full span of 2r + 1 pixels, so radius 3 gives columns 17 to 23 and radius
  // 2 gives rows 18 to 22.
  ellipse(20, 20, 0, 360, 0, 0);
  EXPECT_EQ(rows(19, 19, 21, 21), (Rows{"...", ".9.", "..."}));
  cleardevice();
  ellipse(20, 20, 0, 360, 3, 0);
  EXPECT_EQ(rows(16, 19, 24, 21), (Rows{".........", ".9999999.", "........."}));
  cleardevice();
  ellipse(20, 20, 0, 360, 0, 2);
  EXPECT_EQ(rows(19, 17, 21, 23), (Rows{"...", ".9.", ".9.", ".9.", ".9.", ".9.", "..."}));
}

// Every outline reaches its four extreme points and nothing beyond them, however flat or tall.
TEST_F(FillsTest, EllipsesReachTheirFourExtremePointsForAllRadii) {
  // The largest pair, 299 by 239 around (320,240), reaches columns 21 to 619 and rows 1 to 479. It
  // therefore still fits the page without clipping.
  const std::pair<int, int> radii[] = {{0, 0},   {1, 0},   {0, 1},   {1, 1},   {2, 1},    {24, 1},
                                       {299, 1}, {40, 2},  {150, 3}, {299, 8}, {1, 24},   {1, 239},
                                       {2, 40},  {3, 150}, {8, 239}, {5, 5},   {60, 30},  {30, 60},
                                       {97, 13}, {13, 97}, {200, 7}, {7, 200}, {299, 239}};
  // The lambdas capture nothing, so they convert to plain function pointers and shapes with
  // different parameters can share one table.
  struct Shape {
    const char* name;
    void (*draw)(int rx, int ry);
  };
  const Shape shapes[] = {
      {"ellipse", [](int rx, int ry) { ellipse(320, 240, 0, 360, rx, ry); }},
      {"fillellipse", [](int rx, int ry) { fillellipse(320, 240, rx, ry); }},
      {"four arcs",
       [](int rx, int ry) {
         for (int a = 0; a < 360; a += 90) ellipse(320, 240, a, a + 90, rx, ry);
       }},
      {"circle", [](int rx, int) { circle(320, 240, rx); }},
      {"arc", [](int rx, int) { arc(320, 240, 0, 360, rx); }},
  };
  setcolor(14);
  setfillstyle(SOLID_FILL, 3);
  for (const Shape& shape : shapes) {
    for (auto [rx, ry] : radii) {
      // Circle and arc take one radius, so the expected height must follow rx. They are recognised
      // by their places 3 and 4 in the table, which have to be updated if shapes are inserted or
      // reordered. Only the loop's copy of the pair changes.
      if (shape.draw == shapes[3].draw || shape.draw == shapes[4].draw) ry = rx;
      // This must follow the line above: for a circle the pair {299, 1} has just become 299 by
      // 299, whose top point at row -59 would be off the page.
      if (ry > 239) continue;
      SCOPED_TRACE(::testing::Message() << shape.name << " rx " << rx << " ry " << ry);
      cleardevice();
      shape.draw(rx, ry);
      EXPECT_EQ(at(320 - rx, 240), 14);
      EXPECT_EQ(at(320 + rx, 240), 14);
      EXPECT_EQ(at(320, 240 - ry), 14);
      EXPECT_EQ(at(320, 240 + ry), 14);
      // The four checks above prove that the outline colour reaches the extremes, and the box
      // proves that no pixel of either colour lies beyond them.
      EXPECT_EQ(drawnBox(), (Box{320 - rx, 240 - ry, 320 + rx, 240 + ry}));
    }
  }
}

// The end points getarccoords reports are drawn, for arcs of circles and of ellipses.
TEST_F(FillsTest, ArcEndPointsAreDrawn) {
  setcolor(5);
  int tried = 0;
  for (auto [rx, ry] : {std::pair{1, 1}, {2, 2}, {5, 5}, {13, 13}, {30, 30}, {77, 77}, {30, 12}, {12, 30}}) {
    // Start plus span may pass 360, for example 345 + 300 = 645, so the loop also covers end
    // angles beyond a full turn.
    for (int start = 0; start < 360; start += 15) {
      for (int span : {1, 10, 45, 120, 300}) {
        SCOPED_TRACE(::testing::Message() << "rx " << rx << " ry " << ry << " " << start << "+" << span);
        cleardevice();
        ellipse(320, 100, start, start + span, rx, ry);
        arccoordstype a;
        getarccoords(&a);
        EXPECT_EQ(at(a.xstart, a.ystart), 5);
        EXPECT_EQ(at(a.xend, a.yend), 5);
        ++tried;
      }
    }
  }
  // 8 pairs of radii, 24 starts (360 / 15) and 5 spans make 960 arcs. The count fails if a changed
  // loop silently skips some of them.
  EXPECT_EQ(tried, 8 * 24 * 5);
  cleardevice();
  arc(320, 100, 300, 60, 30);
  arccoordstype a;
  getarccoords(&a);
  EXPECT_EQ(at(a.xstart, a.ystart), 5);
  EXPECT_EQ(at(a.xend, a.yend), 5);
  // The ideal ends are 320 + 30 cos 60 = 335 across and 100 plus or minus 30 sin 60, about 26,
  // down. The start at 300 degrees is below the centre, at 126, and the end at 74. Rounding may
  // move each by two pixels in total.
  EXPECT_LE(std::abs(a.xstart - 335) + std::abs(a.ystart - 126), 2) << "near the ideal end point";
  EXPECT_LE(std::abs(a.xend - 335) + std::abs(a.yend - 74), 2);
  // A circle runs all the way round: it starts and ends on its rightmost point.
  circle(320, 100, 50);
  getarccoords(&a);
  EXPECT_EQ(a.xstart, 370);
  EXPECT_EQ(a.ystart, 100);
  EXPECT_EQ(a.xend, 370);
  EXPECT_EQ(a.yend, 100);
}

// Dotted ellipses and arcs draw every other pair of the solid outline's pixels, counted along the
// outline from the arc's start; the width applies to the dots.
TEST_F(FillsTest, EllipsesAndArcsTakeTheLineStyle) {
  struct Case {
    const char* name;
    void (*draw)();
  };
  const Case cases[] = {
      {"ellipse", [] { ellipse(100, 100, 0, 360, 60, 25); }},
      {"circle", [] { circle(100, 100, 40); }},
      {"arc", [] { arc(100, 100, 30, 200, 40); }},
      {"fillellipse outline", [] { fillellipse(100, 100, 50, 30); }},
  };
  setcolor(15);
  // The inside of fillellipse is painted 0, the same as the cleared page, so only outline pixels
  // enter the counts below.
  setfillstyle(EMPTY_FILL, 0);
  for (int thickness : {NORM_WIDTH, THICK_WIDTH}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " width " << thickness);
      cleardevice();
      setlinestyle(SOLID_LINE, 0, thickness);
      c.draw();
      // The solid drawing serves as a mask: a dotted pixel where the solid outline has none counts
      // as a stray.
      std::vector<uint8_t> solid = snapshot();
      cleardevice();
      setlinestyle(DOTTED_LINE, 0, thickness);
      c.draw();
      std::vector<uint8_t> dotted = snapshot();
      int solidCount = 0, dottedCount = 0, strays = 0;
      for (size_t i = 0; i < solid.size(); ++i) {
        solidCount += solid[i] != 0;
        dottedCount += dotted[i] != 0;
        strays += dotted[i] != 0 && solid[i] == 0;
      }
      EXPECT_EQ(strays, 0);
      EXPECT_GT(dottedCount, solidCount * 2 / 5);
      // Thick dots overlap their neighbours' widening, so they cover more than half.
      EXPECT_LT(dottedCount, thickness == NORM_WIDTH ? solidCount * 3 / 5 + 8 : solidCount * 9 / 10);
    }
  }
  // A user pattern with no bits set draws nothing at all.
  cleardevice();
  setlinestyle(USERBIT_LINE, 0x0000, NORM_WIDTH);
  ellipse(100, 100, 0, 360, 60, 25);
  arc(100, 100, 10, 100, 30);
  EXPECT_TRUE(drawnBox().empty());
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

TEST_F(FillsTest, ThickCircleIsThreePixelsWide) {
  setcolor(12);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  circle(50, 50, 10);
  // The circle crosses row 50 at x = 60, so a width of three covers 59 to 61, one pixel on either
  // side of the thin line. The column read next shows the same around y = 40.
  EXPECT_EQ(rows(57, 50, 63, 50), (Rows{"..CCC.."}));
  EXPECT_EQ(rows(50, 37, 50, 43), (Rows{".", ".", "C", "C", "C", ".", "."}));
}

}  // namespace
