// SPDX-License-Identifier: MIT
// The flood fill.
#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

// Spreads from the pointer up to pixels of the foreground colour and the viewport's edges; one press
// makes one fill.
void painterTool(int16_t foreground, int16_t background, int16_t pattern) {
  setDrawingAreaViewport();
  bgi::setfillstyle(pattern, background);
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  mouse.hide();
  bgi::floodfill(px - kAreaLeft, py - kAreaTop, foreground);
  mouse.show();
  setScreenViewport();
  while (mouse.leftPressed()) {
  }
}

}  // namespace paintbox
