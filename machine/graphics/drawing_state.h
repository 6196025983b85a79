// SPDX-License-Identifier: MIT
// Internal to the graphics library: the one global drawing state. It is constant-initialised, so it
// reads as all zero (no mode, empty viewport) even while static objects are still being constructed.
#pragma once

#include <cstdint>

#include "machine/graphics/graphics.h"

namespace bgi::detail {

struct DrawingState {
  bool graphicsOn = false;
  int error = grOk;
  int driver = 0;
  int mode = 0;
  viewporttype viewport = {0, 0, 0, 0, 0};
  int color = 0;
  int bkcolor = 0;
  int lineStyle = SOLID_LINE;
  unsigned userLinePattern = 0;
  uint16_t linePattern = 0xFFFF;  // bit 15 is the first pixel of a line
  int thickness = NORM_WIDTH;
  int writeMode = COPY_PUT;
  int fillPattern = SOLID_FILL;
  int fillColor = 0;
  uint8_t userFill[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  uint32_t fillVersion = 0;  // bumped whenever the fill settings change
  int cpx = 0;               // current position, viewport-relative
  int cpy = 0;
  arccoordstype arc = {0, 0, 0, 0, 0, 0};
};

extern DrawingState state;

// Puts every drawing setting back to the values a fresh graphics mode starts with.
void resetDrawingState();

// Coordinates are 16-bit on this machine: anything wider wraps as it would there.
inline int coord(int v) {
  return static_cast<int16_t>(v);
}

}  // namespace bgi::detail
