// SPDX-License-Identifier: MIT
#include "cutedit/drawing_area.h"

#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

using uikit::mouse;

// On a 640x480 screen this is 639 - 15 = 624.
int16_t areaRight() {
  return int16_t(bgi::getmaxx() - 15);
}

int16_t areaBottom() {
  return int16_t(bgi::getmaxy() - 35);
}

// Tests screen coordinates, so the result does not depend on the viewport in force.
int16_t isInDrawingArea() {
  int16_t px = mouse.getX();
  int16_t py = mouse.getY();
  return px >= kAreaLeft && px <= areaRight() && py >= kAreaTop && py <= bgi::getmaxy() - 15;
}

void setDrawingAreaViewport() {
  bgi::setviewport(kAreaLeft, kAreaTop, areaRight(), areaBottom(), 1);
}

void setScreenViewport() {
  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
}

// Screen column 66 gives 0; a pointer left of the area gives a negative number.
int16_t pointerAreaX() {
  return int16_t(mouse.getX() - kAreaLeft);
}

int16_t pointerAreaY() {
  return int16_t(mouse.getY() - kAreaTop);
}

void useRubberBandStyle() {
  bgi::setcolor(15);
  bgi::setlinestyle(bgi::DOTTED_LINE, 0, bgi::NORM_WIDTH);
  bgi::setwritemode(bgi::XOR_PUT);
}

// The corners are screen coordinates, so the whole-screen viewport must be in force. Leaves the
// fill style solid black.
void clearDrawingArea() {
  bgi::setfillstyle(bgi::SOLID_FILL, 0);
  bgi::bar(kAreaLeft, kAreaTop, areaRight(), areaBottom());
}

}  // namespace cutedit
