// The drag of the box and ellipse tools: the pointer is followed from the press point while the left
// button is down, and the rubber band is redrawn at every move.
#pragma once

#include <cstdint>

#include "paintbox/drawing_area.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

struct RubberBand {
  int16_t sx, sy;  // the press point, screen coordinates
  int16_t lx, ly;  // the pointer at the last redraw
  bool shown;      // a band is on screen
};

// Confines the pointer, sets the drawing-area viewport and the rubber-band style, then calls
// redraw(band, px, py) each time the pointer has moved to (px, py): it takes the band of `band` off
// when `band.shown` and draws the one for the new position. Returns at the release with the last band
// still on screen and the viewport still set.
template <typename Redraw>
RubberBand dragRubberBand(Redraw redraw) {
  RubberBand b{uikit::mouse.x(), uikit::mouse.y(), 0, 0, false};
  b.lx = b.sx;
  b.ly = b.sy;
  confinePointer();
  setDrawingAreaViewport();
  useRubberBandStyle();
  while (uikit::mouse.leftPressed()) {
    int16_t px = uikit::mouse.x();
    int16_t py = uikit::mouse.y();
    if (px == b.lx && py == b.ly) continue;
    redraw(b, px, py);
    b.shown = true;
    b.lx = px;
    b.ly = py;
  }
  return b;
}

}  // namespace paintbox
