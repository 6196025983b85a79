// SPDX-License-Identifier: MIT
/// \file
/// A filled rectangle with a one-pixel frame outside it that knows whether the pointer is over it.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

/// A framed filled rectangle that knows whether the pointer is over it (palette entries, close boxes).
class ColorCell : public GraphicObject {
 public:
  /// Stores the screen position, the filled area's size and its colour; draws nothing.
  void init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t fill);
  void draw(int16_t frameColour);  ///< frame in frameColour, solid fill
  void drawInterleaved();          ///< black frame, interleaved-line fill (the close-box look)
  int16_t getFillColour();         ///< the fill colour
  int16_t isPointerOver();         ///< on the filled area, frame excluded
  int16_t isClicked();             ///< left press on the cell, waiting for the release

  int16_t fillColour = 0;  ///< colour number of the cell
  int16_t width = 0;       ///< width of the filled area in pixels
  int16_t height = 0;      ///< height of the filled area in pixels
};

}  // namespace uikit
