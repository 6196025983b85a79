// SPDX-License-Identifier: MIT
// Lines, rectangles and polylines: exact pixels, line styles and widths, the current position,
// the viewport and the XOR write mode.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::GraphicsTest;
using graphics_test::Rows;

// Draws lines, rectangles and polylines in 640x480 with 16 colours and compares the page with
// pixel pictures, one hex digit per pixel and a dot for colour 0. Colour, line style, thickness,
// write mode, viewport and current position are library state that later calls in the same test
// inherit. Clearing the page between drawings does not reset the colour or line style, so a test
// that needs other settings must set them itself. The XOR tests draw shapes twice, because a
// repeated drawing tells XOR from copying.
class LinesTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    enterVga();
  }
};

TEST_F(LinesTest, LineIncludesBothEndsInEitherDirection) {
  // The line drops 2 rows over 5 columns, so columns 1 to 6 have exact heights 1, 1.4, 1.8, 2.2,
  // 2.6 and 3. Rounded, that is two pixels on each row. No height falls halfway, so the reverse
  // direction has no tie to settle differently.
  const Rows expected = {
      "........", ".FF.....", "...FF...", ".....FF.", "........",
  };
  line(1, 1, 6, 3);
  EXPECT_EQ(rows(0, 0, 7, 4), expected);
  cleardevice();
  line(6, 3, 1, 1);
  EXPECT_EQ(rows(0, 0, 7, 4), expected);
  cleardevice();
  setcolor(3);
  // A line whose ends coincide still draws its one pixel.
  line(2, 2, 2, 2);
  EXPECT_EQ(rows(1, 1, 3, 3), (Rows{"...", ".3.", "..."}));
}

TEST_F(LinesTest, RectangleCornersIncluded) {
  setcolor(2);
  rectangle(1, 1, 5, 3);
  EXPECT_EQ(rows(0, 0, 6, 4), (Rows{
                                  ".......",
                                  ".22222.",
                                  ".2...2.",
                                  ".22222.",
                                  ".......",
                              }));
  cleardevice();
  rectangle(5, 3, 1, 1);  // corners given the other way round
  EXPECT_EQ(at(1, 1), 2);
  EXPECT_EQ(at(5, 3), 2);
  EXPECT_EQ(at(3, 2), 0);
}

TEST_F(LinesTest, ThickRectangleIsCentredOnItsEdges) {
  setcolor(9);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  // Each edge spreads one pixel to both sides, so corners (2, 2) and (8, 7) give an outer box from
  // (1, 1) to (9, 8) and leave columns 4 to 6 of rows 4 and 5 open.
  rectangle(2, 2, 8, 7);
  EXPECT_EQ(rows(0, 0, 10, 9), (Rows{
                                   "...........",
                                   ".999999999.",
                                   ".999999999.",
                                   ".999999999.",
                                   ".999...999.",
                                   ".999...999.",
                                   ".999999999.",
                                   ".999999999.",
                                   ".999999999.",
                                   "...........",
                               }));
  // The frame of the paint program's drawing area: columns 99 to 101 on x = 100.
  cleardevice();
  setcolor(8);
  // The thick style set above is still in force. The outer corners are filled too, one pixel
  // beyond the given ones.
  rectangle(100, 50, 619, 459);
  EXPECT_EQ(rows(97, 200, 103, 200), (Rows{"..888.."}));
  EXPECT_EQ(rows(616, 200, 622, 200), (Rows{"..888.."}));
  EXPECT_EQ(rows(300, 47, 300, 53), (Rows{".", ".", "8", "8", "8", ".", "."}));
  EXPECT_EQ(at(99, 49), 8);
  EXPECT_EQ(at(620, 460), 8);
}

TEST_F(LinesTest, LineStylesRepeatEverySixteenPixels) {
  struct Case {
    int style;
    unsigned user;
    const char* row;
  };
  // Rows of 18 pixels show the 16-pixel pattern and the first two pixels of its repeat. 0x8001 has
  // just its end bits set, which gives pixels 0 and 15, then 16 as the start of the next round.
  const Case cases[] = {
      {SOLID_LINE, 0, "FFFFFFFFFFFFFFFFFF"},        {DOTTED_LINE, 0, "FF..FF..FF..FF..FF"},
      {CENTER_LINE, 0, "FFFFFFFF...FF...FF"},       {DASHED_LINE, 0, "FFFFF...FFFFF...FF"},
      {USERBIT_LINE, 0x8001, "F..............FF."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    cleardevice();
    setlinestyle(c.style, c.user, NORM_WIDTH);
    line(0, 0, 17, 0);
    EXPECT_EQ(rows(0, 0, 17, 0), Rows{c.row});
    linesettingstype l;
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, c.style);
  }
  // An unknown style and a thickness of 2 are both refused. The error is read after each call,
  // before the next one can replace it.
  setlinestyle(7, 0, NORM_WIDTH);
  EXPECT_EQ(graphresult(), grError);
  setlinestyle(SOLID_LINE, 0, 2);
  EXPECT_EQ(graphresult(), grError);
}

TEST_F(LinesTest, ThickDottedLinesWidenAcrossTheirDirection) {
  setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
  setcolor(5);
  // The dot pattern runs along the line and the thickness goes across it. The level line sets
  // columns 1, 2, 5 and 6 on rows 1 to 3, and the upright one sets rows 1, 2, 5 and 6 on columns
  // 10 to 12.
  line(1, 2, 8, 2);
  line(11, 1, 11, 6);
  EXPECT_EQ(rows(0, 0, 12, 7), (Rows{
                                   ".............",
                                   ".55..55...555",
                                   ".55..55...555",
                                   ".55..55......",
                                   ".............",
                                   "..........555",
                                   "..........555",
                                   ".............",
                               }));
}

TEST_F(LinesTest, CurrentPositionFollowsLinetoLinerelAndMoves) {
  setcolor(4);
  moveto(1, 1);
  lineto(4, 1);
  EXPECT_EQ(getx(), 4);
  EXPECT_EQ(gety(), 1);
  linerel(0, 2);
  // moverel shifts the position from (4, 3) to (2, 3) without drawing, which leaves the gap at
  // column 3 in the picture below.
  moverel(-2, 0);
  EXPECT_EQ(getx(), 2);
  EXPECT_EQ(gety(), 3);
  linerel(-1, 0);
  EXPECT_EQ(rows(0, 0, 5, 4), (Rows{
                                  "......",
                                  ".4444.",
                                  "....4.",
                                  ".44.4.",
                                  "......",
                              }));
  line(0, 0, 5, 5);
  EXPECT_EQ(getx(), 1) << "line leaves the current position alone";
}

TEST_F(LinesTest, ViewportShiftsAndClips) {
  setcolor(15);
  moveto(7, 3);
  setviewport(10, 10, 20, 20, 1);
  EXPECT_EQ(getx(), 0) << "a new viewport puts the current position at its corner";
  EXPECT_EQ(gety(), 0);
  // Page columns 5 to 40 on row 15, cut to 10 to 20. The rectangle starts at page (12, 12), and
  // its right and bottom edges fall outside the viewport.
  line(-5, 5, 30, 5);
  rectangle(2, 2, 40, 40);
  std::vector<uint8_t> page0 = snapshot();
  // The page was blank before these calls, so an all-zero snapshot serves as the earlier state.
  EXPECT_EQ(changedOutside(std::vector<uint8_t>(page0.size(), 0), 10, 10, 20, 20), 0);
  EXPECT_EQ(at(10, 15), 15);
  EXPECT_EQ(at(20, 15), 15);
  EXPECT_EQ(at(12, 12), 15);
  EXPECT_EQ(at(20, 12), 15);
  // Without clipping, the same coordinates reach past the viewport.
  setviewport(10, 10, 20, 20, 0);
  line(-5, 7, 30, 7);
  EXPECT_EQ(at(5, 17), 15);
  EXPECT_EQ(at(40, 17), 15);
}

// Drawing an outline in XOR mode inverts exactly the pixels copy mode would set, each once, so a
// second drawing restores the screen.
TEST_F(LinesTest, XorOutlinesInvertEachPixelOnceAndUndoThemselves) {
  struct Case {
    const char* name;
    int style, thickness;
    std::function<void()> draw;
  };
  static const int kOpen[] = {20, 20, 60, 25, 40, 70, 10, 50};
  static const int kClosed[] = {20, 20, 60, 25, 40, 70, 20, 20};
  // The shapes are chosen for pixels that edges share: corners, joints, thick edges that overlap,
  // and rectangles so narrow that opposite edges touch or coincide. The lineto and linerel cases
  // move first, since each drawing leaves the current position at its end and a repeat would
  // otherwise start there.
  const Case cases[] = {
      {"line", SOLID_LINE, NORM_WIDTH, [] { line(3, 4, 97, 61); }},
      {"thick steep line", DOTTED_LINE, THICK_WIDTH, [] { line(50, 2, 40, 90); }},
      {"lineto", SOLID_LINE, NORM_WIDTH, [] { moveto(5, 5), lineto(80, 9); }},
      {"linerel", DASHED_LINE, NORM_WIDTH, [] { moveto(5, 5), linerel(30, 70); }},
      {"dotted rectangle", DOTTED_LINE, NORM_WIDTH, [] { rectangle(10, 10, 90, 70); }},
      {"thick dotted rectangle", DOTTED_LINE, THICK_WIDTH, [] { rectangle(10, 10, 90, 70); }},
      {"thick solid rectangle", SOLID_LINE, THICK_WIDTH, [] { rectangle(30, 30, 33, 34); }},
      {"one-pixel rectangle", SOLID_LINE, NORM_WIDTH, [] { rectangle(40, 40, 40, 40); }},
      {"flat rectangle", SOLID_LINE, NORM_WIDTH, [] { rectangle(40, 40, 50, 41); }},
      {"narrow rectangle", DOTTED_LINE, NORM_WIDTH, [] { rectangle(40, 40, 41, 60); }},
      {"one-column rectangle", SOLID_LINE, NORM_WIDTH, [] { rectangle(40, 40, 40, 60); }},
      {"narrow thick rectangle", SOLID_LINE, THICK_WIDTH, [] { rectangle(40, 40, 42, 60); }},
      {"small thick rectangle", SOLID_LINE, THICK_WIDTH, [] { rectangle(40, 40, 42, 41); }},
      {"open polyline", SOLID_LINE, NORM_WIDTH, [] { drawpoly(4, kOpen); }},
      {"closed polyline", DOTTED_LINE, NORM_WIDTH, [] { drawpoly(4, kClosed); }},
      {"thick polyline", SOLID_LINE, THICK_WIDTH, [] { drawpoly(4, kOpen); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setcolor(15);
    setlinestyle(c.style, 0, c.thickness);
    cleardevice();
    // The previous case leaves XOR mode on, so copy mode has to be set again for the reference
    // drawing.
    setwritemode(COPY_PUT);
    c.draw();
    std::vector<uint8_t> copied = snapshot();
    cleardevice();
    setwritemode(XOR_PUT);
    c.draw();
    // On a cleared page a pixel inverted once becomes 15, as in copy mode, while one inverted
    // twice falls back to 0 and shows as a hole.
    EXPECT_EQ(snapshot(), copied);

    scribble();
    std::vector<uint8_t> before = snapshot();
    c.draw();
    // Guards the check that follows, which a drawing that changed nothing would also pass.
    EXPECT_NE(snapshot(), before);
    c.draw();
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(LinesTest, XorModeLeavesFilledShapesAndCurvesInCopyMode) {
  setwritemode(XOR_PUT);
  setcolor(14);
  setfillstyle(SOLID_FILL, 2);
  // Two passes, because under XOR the second would cancel the first and leave 0 at the points read
  // below.
  for (int i = 0; i < 2; ++i) {
    bar(10, 10, 20, 20);
    circle(50, 50, 10);
    fillellipse(100, 100, 8, 6);
    bar3d(200, 10, 220, 30, 0, 0);
  }
  EXPECT_EQ(at(15, 15), 2);
  EXPECT_EQ(at(60, 50), 14);
  EXPECT_EQ(at(100, 100), 2);
  EXPECT_EQ(at(108, 100), 14);
  EXPECT_EQ(at(200, 20), 14);
  EXPECT_EQ(at(210, 20), 2);
}

}  // namespace
