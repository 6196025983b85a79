// The ellipse outline and the filled ellipse, dragged out from the centre as an XOR bounding box.
#include <cstdlib>

#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

struct EllipseDrag {
  int16_t cx, cy;  // the centre, in screen coordinates
  int16_t rx, ry;
  bool shown;  // a bounding box is on screen
};

void drawBoundingBox(const EllipseDrag& e) {
  mouse.hide();
  bgi::rectangle(e.cx - kAreaLeft - e.rx, e.cy - kAreaTop - e.ry, e.cx - kAreaLeft + e.rx,
                 e.cy - kAreaTop + e.ry);
  mouse.show();
}

// Follows the pointer until the release and takes the last box off again; the drawing-area viewport
// stays set for the final shape. Only a box that was drawn is taken off: an XOR of one never drawn
// would leave a stray pixel at the centre.
EllipseDrag dragEllipse() {
  EllipseDrag e{mouse.x(), mouse.y(), 0, 0, false};
  int16_t lx = e.cx;
  int16_t ly = e.cy;
  confinePointer();
  setDrawingAreaViewport();
  useRubberBandStyle();
  while (mouse.leftPressed()) {
    int16_t px = mouse.x();
    int16_t py = mouse.y();
    if (px == lx && py == ly) continue;
    if (e.shown) drawBoundingBox(e);
    e.rx = int16_t(std::abs(px - e.cx));
    e.ry = int16_t(std::abs(py - e.cy));
    drawBoundingBox(e);
    e.shown = true;
    lx = px;
    ly = py;
  }
  if (e.shown) drawBoundingBox(e);
  return e;
}

}  // namespace

void ellipseTool(int16_t foreground) {
  EllipseDrag e = dragEllipse();
  useFinalStyle(foreground);
  mouse.hide();
  bgi::ellipse(e.cx - kAreaLeft, e.cy - kAreaTop, 0, 360, e.rx, e.ry);
  mouse.show();
  freePointer();
  setScreenViewport();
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
