// SPDX-License-Identifier: MIT
// The square outline that follows the pointer over the drawing area while the erase tool is current.
// Its position is in drawing-area coordinates; it is drawn in XOR so drawing it twice removes it.
#pragma once

#include <cstdint>

namespace paintbox {

class EraseCursor {
 public:
  void show();
  void hide();
  void moveTo(int16_t px, int16_t py);  // draws nothing
  int16_t isVisible() const { return visible; }
  int16_t getX() const { return x; }
  int16_t getY() const { return y; }

  int16_t x = 0;
  int16_t y = 0;
  int16_t size = 10;  // the outline runs from (x - size, y - size) to (x, y)
  int16_t visible = 0;

 private:
  void drawOutline();
};

}  // namespace paintbox
