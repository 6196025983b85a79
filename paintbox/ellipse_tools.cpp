// SPDX-License-Identifier: MIT
// The ellipse outline and the filled ellipse, dragged out from the centre as an XOR bounding box.
#include <cstdlib>

#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/rubber_band.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

struct EllipseDrag {
  int16_t cx, cy;  // the centre, in screen coordinates
  int16_t rx, ry;
};

void drawBoundingBox(const EllipseDrag& e) {
  mouse.hide();
  bgi::rectangle(e.cx - kAreaLeft - e.rx, e.cy - kAreaTop - e.ry, e.cx - kAreaLeft + e.rx,
                 e.cy - kAreaTop + e.ry);
  mouse.show();
}

// The band is the bounding box around the press point; the last one is taken off again after the
// release and the drawing-area viewport stays set for the final shape. Only a box that was drawn is
// taken off: an XOR of one never drawn would leave a stray pixel at the centre.
EllipseDrag dragEllipse() {
  int16_t rx = 0;
  int16_t ry = 0;
  RubberBand band = dragRubberBand([&rx, &ry](const RubberBand& b, int16_t px, int16_t py) {
    if (b.shown) drawBoundingBox({b.sx, b.sy, rx, ry});
    rx = int16_t(std::abs(px - b.sx));
    ry = int16_t(std::abs(py - b.sy));
    drawBoundingBox({b.sx, b.sy, rx, ry});
  });
  EllipseDrag e{band.sx, band.sy, rx, ry};
  if (band.shown) drawBoundingBox(e);
  return e;
}

}  // namespace

void ellipseTool(int16_t foreground) {
  EllipseDrag e = dragEllipse();
  endShape(foreground, [&e] { bgi::ellipse(e.cx - kAreaLeft, e.cy - kAreaTop, 0, 360, e.rx, e.ry); });
}

// An ellipse with a zero radius has no inside and draws nothing.
void fellipseTool(int16_t foreground, int16_t background, int16_t pattern) {
  EllipseDrag e = dragEllipse();
  useFinalStyle(foreground);
  bgi::setfillstyle(pattern, background);
  if (e.rx != 0 && e.ry != 0) {
    mouse.hide();
    bgi::fillellipse(e.cx - kAreaLeft, e.cy - kAreaTop, e.rx, e.ry);
    mouse.show();
  }
  freePointer();
  setScreenViewport();
}

}  // namespace paintbox
