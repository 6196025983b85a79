// A light grey rectangle with a raised or sunken edge (two-pixel mitred bevel or one-pixel
// outline), and a raised Panel with a sunken one inset by four pixels.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

class Panel : public GraphicObject {
 public:
  // Covers (px, py)-(px + w, py + h), both ends inclusive.
  void init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t isRaised, int16_t outline);
  virtual void draw();

  int16_t width = 0;
  int16_t height = 0;
  int16_t raised = 0;
  int16_t outlineOnly = 0;
};

class DoublePanel : public GraphicObject {
 public:
  void init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t outline);
  virtual void draw();
  virtual ~DoublePanel() {}

  Panel outer;
  Panel inner;
};

}  // namespace uikit
