// SPDX-License-Identifier: MIT
#include "paintbox/main_loop.h"

#include "paintbox/controls.h"
#include "paintbox/drawing_area.h"
#include "paintbox/state.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

constexpr int16_t kHandShape = 7;

// Cursor shape over the drawing area for each tool.
constexpr int16_t kToolShapes[kToolCount] = {11, 2, 3, 3, 12, 12, 12, 12, 16, 15};

void updateCursorShape() {
  if (isInDrawingArea()) {
    int16_t shape = kToolShapes[currentTool];
    if (mouse.shape() != shape) mouse.setShape(shape);
    mouse.show();
  } else if (mouse.shape() != kHandShape) {
    mouse.setShape(kHandShape);
  }
}

// Keeps the erase cursor on the pointer while the erase tool is current and the pointer is over the
// drawing area, and takes it off once the pointer leaves.
void upkeepEraseCursor() {
  if (isInDrawingArea() && currentTool == kErase) {
    int16_t ex = int16_t(mouse.x() - kAreaLeft);
    int16_t ey = int16_t(mouse.y() - kAreaTop);
    if (ex == eraseCursor.getX() && ey == eraseCursor.getY()) return;
    setDrawingAreaViewport();
    if (eraseCursor.isVisible()) eraseCursor.hide();
    eraseCursor.moveTo(ex, ey);
    eraseCursor.show();
  } else {
    if (!eraseCursor.isVisible()) return;
    setDrawingAreaViewport();
    eraseCursor.hide();
  }
  setScreenViewport();
}

}  // namespace

void runMainLoop() {
  mouse.setShape(kHandShape);
  mouse.show();
  for (;;) {
    updateCursorShape();
    if (mouse.leftPressed()) {
      if (isInDrawingArea()) {
        runTool(currentTool, foregroundColour, backgroundColour, fillPattern);
        continue;
      }
      if (handleLeftPress()) continue;
    }
    if (mouse.rightPressed()) handleRightPress();
    upkeepEraseCursor();
  }
}

}  // namespace paintbox
