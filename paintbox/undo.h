// SPDX-License-Identifier: MIT
// The undo copy of the drawing area's interior, taken whenever a tool button is chosen and drawn
// back by Edit, "Undo".
#pragma once

#include "uikit/pictures/picture.h"

namespace paintbox {

constexpr int kUndoStripCount = 4;

// Four horizontal strips, each small enough for one picture buffer.
extern uikit::Picture undoStrips[kUndoStripCount];

void takeUndoSnapshot();
void undo();  // leaves the strips as they are, so it can be repeated

}  // namespace paintbox
