// SPDX-License-Identifier: MIT
// Every drawing routine at and beyond the edges of the page and of a clipping viewport: what lies
// inside is drawn, nothing is written outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::BothDepthsTest;

// A drawing given the last column and row to aim at: those of the page, or the same place counted
// from a viewport's corner.
struct Primitive {
  const char* name;
  std::function<void(int maxx, int maxy)> draw;
};

const std::vector<Primitive>& primitives() {
  // Four points as x, y pairs, most of them far off the page. Static, so the captureless lambdas
  // can use them.
  static const int kWide[] = {-200, 10, 3000, 40, 100, 30000, -5, 900};
  static const std::vector<Primitive> list = {
      {"putpixel",
       [](int mx, int my) {
         // Sixteen points, of which only the four page corners lie on the page.
         for (int x : {-1, 0, mx, mx + 1})
           for (int y : {-1, 0, my, my + 1}) putpixel(x, y, 10);
       }},
      {"line", [](int mx, int my) { line(-100, my / 2, mx + 100, my / 2 + 3); }},
      {"far line", [](int, int) { line(-30000, -30000, 30000, 30000); }},
      {"thick edge lines",
       [](int mx, int my) {
         // A thick line centred on the edge has part of its width off the page, so clipping must
         // cut along the line as well as at its ends.
         setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
         line(0, 0, mx, 0);
         line(mx, 0, mx, my);
         moveto(-5, my);
         lineto(mx + 5, my);
       }},
      {"rectangle", [](int mx, int my) { rectangle(-1, 5, mx + 1, my + 1); }},
      {"rectangle round the page", [](int mx, int my) { rectangle(-1, -1, mx + 1, my + 1); }},
      {"thick rectangle on the edge",
       [](int mx, int my) {
         setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
         rectangle(0, 0, mx, my);
       }},
      {"xor rectangle",
       [](int mx, int my) {
         setwritemode(XOR_PUT);
         rectangle(-20, 5, mx + 20, my - 5);
       }},
      {"bar", [](int mx, int my) { bar(-50, -50, mx + 50, my + 50); }},
      {"bar3d", [](int mx, int my) { bar3d(-5, 10, mx + 5, my + 5, 40, 1); }},
      {"circle", [](int, int) { circle(0, 0, 50); }},
      {"huge circle", [](int mx, int my) { circle(mx, my, 30000); }},
      {"arc", [](int mx, int) { arc(mx, 0, 180, 360, 60); }},
      {"ellipse", [](int mx, int my) { ellipse(mx, my, 0, 360, 100, 50); }},
      {"fillellipse", [](int mx, int my) { fillellipse(mx / 2, my / 2, 32767, 32767); }},
      {"fillellipse at a corner", [](int mx, int my) { fillellipse(mx, my, 20, 30); }},
      {"fillpoly", [](int, int) { fillpoly(4, kWide); }},
      {"drawpoly", [](int, int) { drawpoly(4, kWide); }},
      {"xor drawpoly",
       [](int, int) {
         setwritemode(XOR_PUT);
         drawpoly(4, kWide);
       }},
      {"floodfill", [](int mx, int my) { floodfill(mx, my, 15); }},
      {"clearviewport", [](int, int) { clearviewport(); }},
  };
  return list;
}

class ClippingTest : public BothDepthsTest {
 protected:
  // Undoes what the case before may have left, such as XOR mode, a thick dotted line or a small
  // viewport. Drawing colour 12 and fill colour 5 are not 0, so shapes show up against the cleared
  // page.
  void reset() {
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    cleardevice();
    setcolor(12);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    setfillstyle(SOLID_FILL, 5);
  }
  // Holds when each byte of page n is 0, so anything drawn in colour 0 goes unnoticed.
  static bool blank(int n) {
    const auto& p = pageBytes(n);
    return std::all_of(p.begin(), p.end(), [](uint8_t v) { return v == 0; });
  }
};

TEST_P(ClippingTest, AtThePageEdgesDrawsWhatIsOnThePage) {
  const int mx = getmaxx(), my = getmaxy();
  for (const Primitive& p : primitives()) {
    // These lie wholly off the page or draw in colour 0.
    const std::string name = p.name;
    if (name == "rectangle round the page" || name == "huge circle" || name == "clearviewport") continue;
    SCOPED_TRACE(p.name);
    reset();
    p.draw(mx, my);
    EXPECT_FALSE(blank(0)) << "part of the shape is on the page";
    EXPECT_TRUE(blank(1)) << "the other page is untouched";
  }
}

TEST_P(ClippingTest, NothingOutsideAClippingViewport) {
  const int mx = getmaxx(), my = getmaxy();
  // The four margins are 30, 20, 40 and 30 pixels, so the viewport stays clear of every page edge
  // and there is room on each side to catch stray pixels.
  const int l = 30, t = 20, r = mx - 40, b = my - 30;
  for (const Primitive& p : primitives()) {
    SCOPED_TRACE(p.name);
    reset();
    scribble();
    // Taken after the scribble and before the drawing, so the comparison below shows only what the
    // shape changed.
    std::vector<uint8_t> before = snapshot();
    // Coordinates now count from l,t. A point at mx - l therefore lands on page column mx, 40
    // beyond the viewport's right edge, and shapes aimed at the page's edges fall outside it.
    setviewport(l, t, r, b, 1);
    // Coordinates of the page's edges, seen from the viewport.
    p.draw(mx - l, my - t);
    EXPECT_EQ(changedOutside(before, l, t, r, b), 0);
    EXPECT_TRUE(blank(1));
  }
}

TEST_P(ClippingTest, ActivePageOneKeepsPageZero) {
  const int mx = getmaxx(), my = getmaxy();
  for (const Primitive& p : primitives()) {
    SCOPED_TRACE(p.name);
    reset();
    setactivepage(1);
    p.draw(mx, my);
    // Page 0 is made active again before the next reset, whose cleardevice acts on the active
    // page. Page 1 gathers the shapes of successive cases, and only page 0 is checked.
    setactivepage(0);
    EXPECT_TRUE(blank(0));
  }
}

// Bool() runs each test twice, once for each of the two depths the fixture offers.
INSTANTIATE_TEST_SUITE_P(Depths, ClippingTest, ::testing::Bool(), graphics_test::depthName);

}  // namespace
