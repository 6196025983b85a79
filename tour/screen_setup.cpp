// SPDX-License-Identifier: MIT
#include "tour/screen_setup.h"

#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "tour/layout.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

namespace tour {

using uikit::mouse;

namespace {

// Something worth covering: the window saves what it covers and puts it back when it goes.
void drawDesk() {
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::CYAN);
  bgi::bar(kDeskLeft, kDeskTop, kDeskRight, kDeskBottom);
  struct Spot {
    int16_t x, y, radius, colour;
  };
  constexpr Spot kSpots[] = {
      {300, 140, 60, bgi::YELLOW}, {470, 200, 80, bgi::LIGHTRED}, {380, 330, 70, bgi::LIGHTGREEN}};
  bgi::setcolor(bgi::BLACK);
  for (const Spot& s : kSpots) {
    bgi::setfillstyle(bgi::SOLID_FILL, s.colour);
    bgi::fillellipse(s.x, s.y, s.radius, s.radius);
  }
}

}  // namespace

bool setUpScreen() {
  uikit::Screen screen;
  screen.initVgaHigh();
  // The start-up reset the mouse once; a reset of our own tells whether a driver is there.
  if (mouse.init() == 0) {
    bgi::closegraph();
    dos::printf("Mouse driver not present!\n");
    return false;
  }
  screen.clear(bgi::LIGHTGRAY);
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::WHITE);
  bgi::bar(0, 0, bgi::getmaxx(), kHeadingBottom);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  bgi::setcolor(bgi::BLACK);
  bgi::outtextxy(bgi::getmaxx() / 2, kHeadingBottom / 2 + 1, "uikit tour");
  drawDesk();
  return true;
}

}  // namespace tour
