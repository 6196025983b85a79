// SPDX-License-Identifier: MIT
// Every drawing routine records in the video memory the part of the visible page it changed: every
// changed pixel lies in a recorded rectangle, and the rectangles stay close around the drawing.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/machine/graphics/graphics_fixture.h"

namespace graphics_test {
namespace {

using machine::host::ChangedArea;
using machine::host::Rect;

struct Case {
  std::string name;
  std::function<void()> draw;
};

// Whether one of the recorded rectangles holds the pixel. The right and bottom edges are
// exclusive: x = 10 with width 5 covers columns 10 to 14.
bool covered(const ChangedArea& area, int x, int y) {
  for (int i = 0; i < area.count(); ++i) {
    const Rect& r = area[i];
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  }
  return false;
}

class ChangedAreaTest : public GraphicsTest {};

TEST_F(ChangedAreaTest, EachDrawingRoutineRecordsTheRectangleAroundWhatItChanged) {
  // Static, so the captureless lambda of the putimage case can reach it; the loop fills it before
  // each case draws.
  static std::vector<uint8_t> image;
  const Case cases[] = {
      {"putpixel", [] { bgi::putpixel(100, 50, 14); }},
      {"line", [] { bgi::line(10, 200, 300, 20); }},
      {"thick dotted line",
       [] {
         bgi::setlinestyle(bgi::DOTTED_LINE, 0, bgi::THICK_WIDTH);
         bgi::line(400, 30, 420, 300);
       }},
      {"rectangle", [] { bgi::rectangle(50, 60, 250, 160); }},
      {"xor polyline",
       [] {
         bgi::setwritemode(bgi::XOR_PUT);
         const int points[] = {30, 30, 90, 60, 40, 110};
         bgi::drawpoly(3, points);
       }},
      {"bar", [] { bgi::bar(300, 300, 340, 360); }},
      {"ellipse", [] { bgi::ellipse(320, 240, 0, 360, 80, 40); }},
      {"thick ellipse",
       [] {
         bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
         bgi::ellipse(320, 240, 0, 360, 80, 40);
       }},
      {"fillellipse", [] { bgi::fillellipse(320, 240, 60, 30); }},
      {"text", [] { bgi::outtextxy(200, 400, "Changed"); }},
      {"small text",
       [] {
         bgi::registerbgifont(&bgi::small_font);
         bgi::settextstyle(bgi::SMALL_FONT, bgi::VERT_DIR, 6);
         // An ASSERT leaves only this lambda, not the test; the text is then not drawn, and the
         // loop goes on to its own checks.
         ASSERT_EQ(bgi::graphresult(), bgi::grOk);
         bgi::outtextxy(500, 200, "Up");
       }},
      {"putimage", [] { bgi::putimage(123, 321, image.data(), bgi::COPY_PUT); }},
      {"floodfill",
       [] {
         // The outline has to be in colour 15, the border the fill stops at, or the fill would run
         // out over the page. It is part of the drawing, so it must be recorded too.
         bgi::rectangle(500, 400, 560, 450);
         bgi::setfillstyle(bgi::SOLID_FILL, 3);
         bgi::floodfill(520, 420, 15);
       }},
      {"clipped to a viewport",
       [] {
         // Line coordinates count from the viewport's corner, so the line runs from 50,50 to
         // 400,400 on the page, but only the part within 100 to 140 may be drawn and recorded.
         bgi::setviewport(100, 100, 140, 140, 1);
         bgi::line(-50, -50, 300, 300);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterVga();
    bgi::setfillstyle(bgi::SOLID_FILL, 12);
    bgi::bar(0, 0, 60, 40);
    image.resize(bgi::imagesize(0, 0, 60, 40));
    bgi::getimage(0, 0, 60, 40, image.data());
    // Cleared after the bar that supplies the image, so the preparation is not counted as the
    // case's own change; the snapshot follows for the same reason.
    video().clearChangedArea();
    const std::vector<uint8_t> before = snapshot();
    c.draw();
    const ChangedArea& area = video().changedArea();
    ASSERT_FALSE(area.all());
    // The bounds start inside out, so the first changed pixel sets all four; x1 is still -1 when
    // nothing changed.
    int x0 = width(), y0 = height(), x1 = -1, y1 = -1;
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        if (at(x, y) == before[size_t(y) * width() + x]) continue;
        ASSERT_TRUE(covered(area, x, y)) << "pixel " << x << "," << y << " changed unrecorded";
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    ASSERT_GE(x1, 0) << "nothing drawn";
    // Close around the drawing: within two pixels of the changed pixels' rectangle.
    for (int i = 0; i < area.count(); ++i) {
      // For the single pixel at 100,50 a rectangle may reach from column 98 to 102 and from row 48
      // to 52.
      const Rect& r = area[i];
      EXPECT_GE(r.x, x0 - 2);
      EXPECT_GE(r.y, y0 - 2);
      EXPECT_LE(r.x + r.width - 1, x1 + 2);
      EXPECT_LE(r.y + r.height - 1, y1 + 2);
    }
    bgi::closegraph();
  }
}

TEST_F(ChangedAreaTest, FlipsPalettesAndModesChangeAllClearingTheWholePageAndHiddenPagesNothing) {
  enterVga();
  video().clearChangedArea();
  // Drawing now goes to page 1 while page 0 is still the one shown.
  bgi::setactivepage(1);
  bgi::bar(10, 10, 100, 100);
  bgi::outtextxy(10, 10, "hidden");
  EXPECT_TRUE(video().changedArea().empty());
  bgi::setvisualpage(1);
  EXPECT_TRUE(video().changedArea().all());

  // The order matters: page 1 is visible here, so setvisualpage(0) is a real flip, and closegraph
  // comes last because the others need graphics open.
  const std::function<void()> all[] = {
      [] { bgi::setbkcolor(bgi::BLUE); },
      [] { bgi::setvisualpage(0); },
      [] { bgi::closegraph(); },
  };
  for (const auto& change : all) {
    video().clearChangedArea();
    change();
    EXPECT_TRUE(video().changedArea().all());
  }
  enterVga256();
  EXPECT_TRUE(video().changedArea().all());
  video().clearChangedArea();
  bgi::cleardevice();
  ASSERT_EQ(video().changedArea().count(), 1);
  EXPECT_EQ(video().changedArea()[0], (Rect{0, 0, 320, 200}));

  // A drawing wholly outside the clip rectangle changes nothing.
  video().clearChangedArea();
  // The viewport shifts the shapes: the line starts at 60,60 on the page and the bar covers
  // columns 40 to 50, both beyond the right edge at 20.
  bgi::setviewport(10, 10, 20, 20, 1);
  bgi::line(50, 50, 80, 80);
  bgi::bar(30, 0, 40, 5);
  EXPECT_TRUE(video().changedArea().empty());
}

}  // namespace
}  // namespace graphics_test
