// SPDX-License-Identifier: MIT
/// \file
/// A light grey rectangle with a raised or sunken edge (two-pixel mitred bevel or one-pixel
/// outline), and a raised Panel with a sunken one inset by four pixels.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

/// A light grey rectangle with a raised or sunken edge.
class Panel : public GraphicObject {
 public:
  /// Covers (px, py)-(px + w, py + h), both ends inclusive.
  void init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t isRaised, int16_t outline);
  virtual void draw();  ///< fills and bevels the panel

  int16_t width = 0;        ///< the panel covers x ... x + width, both inclusive
  int16_t height = 0;       ///< the panel covers y ... y + height, both inclusive
  int16_t raised = 0;       ///< non-zero: raised look; 0: sunken look
  int16_t outlineOnly = 0;  ///< non-zero: one-pixel outline; 0: two-pixel mitred bevel
};

/// A raised Panel with a sunken one inset by four pixels.
class DoublePanel : public GraphicObject {
 public:
  /// Sets up the outer panel on (px, py, w, h) and the inner one four pixels inside it.
  void init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t outline);
  virtual void draw();  ///< the outer panel, then the inner one
  virtual ~DoublePanel() {}

  Panel outer;  ///< the raised panel
  Panel inner;  ///< the sunken panel inside it
};

}  // namespace uikit
