// SPDX-License-Identifier: MIT
// The rectangle outline and the filled rectangle, dragged out from a corner as an XOR outline.
#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "paintbox/rubber_band.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

void drawOutline(const RubberBand& b, int16_t cornerX, int16_t cornerY) {
  drawAreaRectangle(b.sx, b.sy, cornerX, cornerY);
}

// Takes the last outline off again after the release; the drawing-area viewport stays set. Only an
// outline that was drawn is taken off: an XOR of one never drawn would leave a stray pixel at the
// press point.
RubberBand dragBox() {
  RubberBand band = dragRubberBand([](const RubberBand& b, int16_t px, int16_t py) {
    mouse.hide();
    if (b.shown) drawOutline(b, b.lx, b.ly);
    drawOutline(b, px, py);
    mouse.show();
  });
  if (band.shown) {
    mouse.hide();
    drawOutline(band, band.lx, band.ly);
    mouse.show();
  }
  return band;
}

}  // namespace

void boxTool(int16_t foreground) {
  RubberBand b = dragBox();
  endShape(foreground, [&b] { drawOutline(b, b.lx, b.ly); });
}

// Drawn in screen coordinates once the whole-screen viewport is back; a box of zero width or height
// draws nothing.
void fboxTool(int16_t foreground, int16_t background, int16_t pattern) {
  RubberBand b = dragBox();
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
