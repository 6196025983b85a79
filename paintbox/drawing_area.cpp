// SPDX-License-Identifier: MIT
#include "paintbox/drawing_area.h"

#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

// Ties the drawing area's edges to the screen size and switches the graphics state the tools
// share: viewport, pointer range and line style. The ellipse tools, for example, set viewport and
// range when a drag starts, draw the band in the XOR style, then take the final style and put
// range and viewport back. On a 640x480 screen the interior ends at (617, 457).
int16_t areaRight() {
  return int16_t(bgi::getmaxx() - 22);
}

int16_t areaBottom() {
  return int16_t(bgi::getmaxy() - 22);
}

int16_t isInDrawingArea() {
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  return px >= kAreaLeft && px <= areaRight() && py >= kAreaTop && py <= areaBottom() ? 1 : 0;
}

void setDrawingAreaViewport() {
  bgi::setviewport(kAreaLeft, kAreaTop, areaRight(), areaBottom(), 1);
}

void setScreenViewport() {
  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
}

void confinePointer() {
  mouse.setXRange(kAreaLeft, areaRight());
  mouse.setYRange(kAreaTop, areaBottom());
}

void freePointer() {
  mouse.setXRange(0, int16_t(bgi::getmaxx()));
  mouse.setYRange(0, int16_t(bgi::getmaxy()));
}

void drawAreaRectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  bgi::rectangle(x1 - kAreaLeft, y1 - kAreaTop, x2 - kAreaLeft, y2 - kAreaTop);
}

void useRubberBandStyle() {
  bgi::setcolor(bgi::WHITE);
  bgi::setlinestyle(bgi::DOTTED_LINE, 0, bgi::NORM_WIDTH);
  // In XOR mode a second identical draw restores the pixels beneath, which is how a band is taken
  // off.
  bgi::setwritemode(bgi::XOR_PUT);
}

void useFinalStyle(int16_t foreground) {
  bgi::setcolor(foreground);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  // Without this the final shape would still be XORed into the picture.
  bgi::setwritemode(bgi::COPY_PUT);
}

// The frame is drawn on the outer edge of the black bar with a three-pixel line, so the tools' interior
// starts two pixels inside its corners.
void clearDrawingArea() {
  int right = bgi::getmaxx() - 20;
  int bottom = bgi::getmaxy() - 20;
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLACK);
  bgi::bar(100, 50, right, bottom);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
  bgi::setcolor(bgi::DARKGRAY);
  bgi::rectangle(100, 50, right, bottom);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
}

}  // namespace paintbox
