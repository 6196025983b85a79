// SPDX-License-Identifier: MIT
#include "machine/graphics/graphics.h"
#include "paintbox/clipboard.h"
#include "paintbox/drawing_area.h"
#include "paintbox/file_prompts.h"
#include "paintbox/scissor.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

// The size as the picture buffer's memory request sees it: a signed 16-bit number, so sizes that do
// not fit come out zero or negative.
bool isCuttable(int16_t sx, int16_t sy, int16_t px, int16_t py) {
  int16_t size = int16_t(bgi::imagesize(sx - kAreaLeft, sy - kAreaTop, px - kAreaLeft, py - kAreaTop));
  return size > 0 && size <= kMaxCutSize;
}

}  // namespace

// The region grows only right and down from the press point: the pointer's range starts there. The
// screen is not changed; the region is copied only when the button comes up right of and below the
// press point. The "Save: " prompt follows in every case. Only an outline that was drawn is taken off
// again, so a click leaves the drawing untouched.
void scissorTool() {
  clipboard.init(0, 0);
  int16_t sx = mouse.x();
  int16_t sy = mouse.y();
  int16_t lx = sx;
  int16_t ly = sy;
  bool shown = false;  // an outline is on screen
  confinePointer();
  setDrawingAreaViewport();
  useRubberBandStyle();
  if (mouse.leftPressed()) {
    mouse.setXRange(mouse.x(), areaRight());
    mouse.setYRange(mouse.y(), areaBottom());
  }
  while (mouse.leftPressed()) {
    int16_t px = mouse.x();
    int16_t py = mouse.y();
    if (px == lx && py == ly) continue;
    if (!isCuttable(sx, sy, px, py)) continue;
    mouse.hide();
    if (shown) drawAreaRectangle(sx, sy, lx, ly);
    drawAreaRectangle(sx, sy, px, py);
    mouse.show();
    shown = true;
    lx = px;
    ly = py;
  }
  if (shown) {
    mouse.hide();
    drawAreaRectangle(sx, sy, lx, ly);
    mouse.show();
  }
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  bgi::setwritemode(bgi::COPY_PUT);
  setScreenViewport();
  if (mouse.x() > sx && mouse.y() > sy) {
    mouse.hide();
    clipboard.capture(sx, sy, lx, ly);
    mouse.show();
  }
  freePointer();
  savePrompt();
}

}  // namespace paintbox
