// SPDX-License-Identifier: MIT
// The eraser: paints 11x11 squares in the fill colour and pattern under the erase cursor.
#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/state.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

// The square whose lower-right corner is the pointer, in drawing-area coordinates.
void eraseSquare(int16_t px, int16_t py) {
  mouse.hide();
  bgi::bar(px - kAreaLeft - eraseCursor.size, py - kAreaTop - eraseCursor.size, px - kAreaLeft,
           py - kAreaTop);
  mouse.show();
}

}  // namespace

// The pointer is not confined: squares beyond the drawing area are clipped by the viewport. The tool
// ends with the erase cursor shown at the pointer, for the main loop to take over.
void eraseTool(int16_t background, int16_t pattern) {
  setDrawingAreaViewport();
  if (eraseCursor.isVisible()) eraseCursor.hide();
  bgi::setfillstyle(pattern, background);
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  eraseSquare(px, py);
  eraseCursor.moveTo(px - kAreaLeft, py - kAreaTop);
  eraseCursor.show();
  while (mouse.leftPressed()) {
    px = mouse.x();
    py = mouse.y();
    if (px - kAreaLeft == eraseCursor.getX() && py - kAreaTop == eraseCursor.getY()) continue;
    eraseCursor.hide();
    bgi::setfillstyle(pattern, background);
    eraseSquare(px, py);
    eraseCursor.moveTo(px - kAreaLeft, py - kAreaTop);
    eraseCursor.show();
  }
  if (eraseCursor.isVisible()) eraseCursor.hide();
  eraseCursor.moveTo(mouse.x() - kAreaLeft, mouse.y() - kAreaTop);
  eraseCursor.show();
  setScreenViewport();
}

}  // namespace paintbox
