// SPDX-License-Identifier: MIT
// The freehand pencil.
#include <cstdlib>

#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/rubber_band.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

// Draws in screen coordinates; the confinement keeps the stroke in the drawing area. A step of at most
// one pixel on each axis sets that pixel, a longer one is joined by a line so fast strokes stay whole.
void drawTool(int16_t foreground) {
  int16_t lx = mouse.x();
  int16_t ly = mouse.y();
  confinePointer();
  bgi::setcolor(foreground);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  followPointer(lx, ly, [&lx, &ly, foreground](int16_t px, int16_t py) {
    mouse.hide();
    if (std::abs(px - lx) > 1 || std::abs(py - ly) > 1) {
      bgi::line(lx, ly, px, py);
    } else {
      bgi::putpixel(px, py, foreground);
    }
    mouse.show();
  });
  freePointer();
}

}  // namespace paintbox
