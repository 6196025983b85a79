// SPDX-License-Identifier: MIT
#include "paintbox/undo.h"

#include "machine/graphics/graphics.h"
#include "paintbox/drawing_area.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

uikit::Picture undoStrips[kUndoStripCount];

namespace {

// Top rows of strips 1 to 4; the last strip runs to the bottom of the interior.
constexpr int16_t kStripTops[kUndoStripCount] = {52, 152, 252, 352};

int16_t stripBottom(int strip) {
  return strip + 1 < kUndoStripCount ? int16_t(kStripTops[strip + 1] - 1) : areaBottom();
}

}  // namespace

void takeUndoSnapshot() {
  mouse.hide();
  for (int strip = 0; strip < kUndoStripCount; ++strip) {
    undoStrips[strip].locate(kAreaLeft, kStripTops[strip]);
    undoStrips[strip].capture(kAreaLeft, kStripTops[strip], areaRight(), stripBottom(strip));
  }
  mouse.show();
}

// A strip that was never captured is empty and draws nothing.
void undo() {
  mouse.hide();
  for (uikit::Picture& strip : undoStrips) strip.draw();
  mouse.show();
}

}  // namespace paintbox
