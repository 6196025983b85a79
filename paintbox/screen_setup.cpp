// SPDX-License-Identifier: MIT
#include "paintbox/screen_setup.h"

#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/state.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

namespace paintbox {

using uikit::mouse;

// The mouse cursor stays hidden throughout: the reset keeps it locked until the entry enables it.
void setUpScreen() {
  uikit::Screen screen;
  screen.initVgaHigh();
  dos::sleep(1);
  if (mouse.init() == 0) {
    bgi::closegraph();
    dos::printf("Mouse driver not present!\n");
    dos::exit(0);
  }
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
  clearDrawingArea();
  // The menu bar.
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::WHITE);
  bgi::bar(0, 0, bgi::getmaxx(), 10);
  currentTool = kDraw;
}

}  // namespace paintbox
