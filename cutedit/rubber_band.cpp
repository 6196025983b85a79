// SPDX-License-Identifier: MIT
#include "cutedit/rubber_band.h"

#include "cutedit/drawing_area.h"
#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

using uikit::mouse;

Point pointerInArea() {
  int16_t x = pointerAreaX();
  int16_t y = pointerAreaY();
  return {x, y};
}

void drawBox(Point a, Point b) {
  mouse.hide();
  bgi::rectangle(a.x, a.y, b.x, b.y);
  mouse.show();
}

// Only a band that was drawn is taken off again, so a release without movement changes no pixel.
Point dragBox(Point start) {
  bool shown = false;
  useRubberBandStyle();
  Point corner = followPointer(start, [start, &shown](Point last, Point now) {
    mouse.hide();
    if (shown) bgi::rectangle(start.x, start.y, last.x, last.y);
    bgi::rectangle(start.x, start.y, now.x, now.y);
    mouse.show();
    shown = true;
  });
  if (shown) drawBox(start, corner);
  return corner;
}

}  // namespace cutedit
