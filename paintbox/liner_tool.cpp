// SPDX-License-Identifier: MIT
// The straight line, dragged out as an XOR rubber band.
#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/rubber_band.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

// Draws in screen coordinates with the whole-screen viewport; the confinement keeps both ends inside.
void linerTool(int16_t foreground) {
  int16_t sx = mouse.x();
  int16_t sy = mouse.y();
  int16_t lx = sx;
  int16_t ly = sy;
  bool shown = false;  // a rubber band is on screen
  confinePointer();
  followPointer(lx, ly, [&](int16_t px, int16_t py) {
    useRubberBandStyle();
    mouse.hide();
    if (shown) bgi::line(sx, sy, lx, ly);
    bgi::line(sx, sy, px, py);
    mouse.show();
    shown = true;
  });
  bgi::setwritemode(bgi::COPY_PUT);
  bgi::setcolor(foreground);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  mouse.hide();
  bgi::line(sx, sy, lx, ly);
  mouse.show();
  freePointer();
}

}  // namespace paintbox
