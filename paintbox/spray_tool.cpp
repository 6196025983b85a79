// SPDX-License-Identifier: MIT
// The spray can: one dot every 20 ms at a random place within 9 pixels of the pointer.
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

namespace paintbox {

using uikit::mouse;
using uikit::randomBelow;

void sprayTool(int16_t foreground) {
  constexpr unsigned kDotInterval = 20;  // milliseconds
  confinePointer();
  setDrawingAreaViewport();
  mouse.hide();
  while (mouse.leftPressed()) {
    // Quadrant first, then the two offsets; offset 0 is reached from either sign.
    int16_t quadrant = randomBelow(4);
    int16_t dx = randomBelow(10);
    int16_t dy = randomBelow(10);
    int16_t signX = quadrant < 2 ? -1 : 1;
    int16_t signY = quadrant % 2 == 0 ? -1 : 1;
    int16_t px = mouse.x();
    int16_t py = mouse.y();
    bgi::putpixel(px + signX * dx - kAreaLeft, py + signY * dy - kAreaTop, foreground);
    dos::delay(kDotInterval);
  }
  freePointer();
  setScreenViewport();
  mouse.show();
}

}  // namespace paintbox
