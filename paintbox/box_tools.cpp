// The rectangle outline and the filled rectangle, dragged out from a corner as an XOR outline.
#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

struct BoxDrag {
  int16_t sx, sy;  // the press point, screen coordinates
  int16_t lx, ly;  // the corner of the last outline
  bool shown;      // an outline is on screen
};

void drawOutline(const BoxDrag& b, int16_t cornerX, int16_t cornerY) {
  bgi::rectangle(b.sx - kAreaLeft, b.sy - kAreaTop, cornerX - kAreaLeft, cornerY - kAreaTop);
}

// Follows the pointer until the release and takes the last outline off again; the drawing-area
// viewport stays set. Only an outline that was drawn is taken off: an XOR of one never drawn would
// leave a stray pixel at the press point.
BoxDrag dragBox() {
  BoxDrag b{mouse.x(), mouse.y(), 0, 0, false};
  b.lx = b.sx;
  b.ly = b.sy;
  confinePointer();
  setDrawingAreaViewport();
  useRubberBandStyle();
  while (mouse.leftPressed()) {
    int16_t px = mouse.x();
    int16_t py = mouse.y();
    if (px == b.lx && py == b.ly) continue;
    mouse.hide();
    if (b.shown) drawOutline(b, b.lx, b.ly);
    drawOutline(b, px, py);
    mouse.show();
    b.shown = true;
    b.lx = px;
    b.ly = py;
  }
  if (b.shown) {
    mouse.hide();
    drawOutline(b, b.lx, b.ly);
    mouse.show();
  }
  return b;
}

}  // namespace

void boxTool(int16_t foreground) {
  BoxDrag b = dragBox();
  useFinalStyle(foreground);
  mouse.hide();
  drawOutline(b, b.lx, b.ly);
  mouse.show();
  freePointer();
  setScreenViewport();
}

// Drawn in screen coordinates once the whole-screen viewport is back; a box of zero width or height
// draws nothing.
void fboxTool(int16_t foreground, int16_t background, int16_t pattern) {
  BoxDrag b = dragBox();
  useFinalStyle(foreground);
  bgi::setfillstyle(pattern, background);
  setScreenViewport();
  if (b.lx != b.sx && b.ly != b.sy) {
    const int corners[8] = {b.sx, b.sy, b.lx, b.sy, b.lx, b.ly, b.sx, b.ly};
    mouse.hide();
    bgi::fillpoly(4, corners);
    mouse.show();
  }
  freePointer();
}

}  // namespace paintbox
