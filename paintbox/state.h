// SPDX-License-Identifier: MIT
// The paint program's global state: the current tool, the two colours, the fill pattern and the
// erase cursor. The controls change them; the main loop hands them to the tools.
#pragma once

#include <cstdint>

#include "paintbox/erase_cursor.h"

namespace paintbox {

// Tool numbers, in the order of the tool column.
enum Tool : int16_t {
  kPainter = 0,
  kSpray = 1,
  kLiner = 2,
  kDraw = 3,
  kEllipse = 4,
  kFellipse = 5,
  kBox = 6,
  kFbox = 7,
  kErase = 8,
  kScissor = 9,
  kToolCount = 10,
};

extern int16_t currentTool;
extern int16_t foregroundColour;
extern int16_t backgroundColour;
extern int16_t fillPattern;
extern EraseCursor eraseCursor;

}  // namespace paintbox
