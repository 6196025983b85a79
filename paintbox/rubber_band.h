// SPDX-License-Identifier: MIT
// Following the pointer while the left button is down, the rubber-band drag of the box and ellipse
// tools built on it, and the end those tools share.
#pragma once

#include <cstdint>

#include "paintbox/drawing_area.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

// Polls while the left button is down and calls onMove(px, py) each time the pointer (px, py) differs
// from the last point (lx, ly); the last point then becomes the pointer.
template <typename OnMove>
void followPointer(int16_t& lx, int16_t& ly, OnMove onMove) {
  while (uikit::mouse.leftPressed()) {
    int16_t px = uikit::mouse.x();
    int16_t py = uikit::mouse.y();
    if (px == lx && py == ly) continue;
    onMove(px, py);
    lx = px;
    ly = py;
  }
}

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
  followPointer(b.lx, b.ly, [&b, &redraw](int16_t px, int16_t py) {
    redraw(b, px, py);
    b.shown = true;
  });
  return b;
}

// Ends a shape dragged in the drawing-area viewport: the final style, draw() with the cursor hidden,
// then the pointer freed and the whole-screen viewport put back.
template <typename Draw>
void endShape(int16_t foreground, Draw draw) {
  useFinalStyle(foreground);
  uikit::mouse.hide();
  draw();
  uikit::mouse.show();
  freePointer();
  setScreenViewport();
}

}  // namespace paintbox
