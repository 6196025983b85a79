// SPDX-License-Identifier: MIT
/// \file
/// One word of a menu bar: a filled box with a label, in a normal and a highlighted pair of colours.
/// The box spans (x, y) to (x + textwidth(title) + 8, y + 10), measured afresh at each use.
#pragma once

#include <cstdint>

namespace uikit {

/// One word of a menu bar, in a normal and a highlighted look.
class MenuTitle {
 public:
  static constexpr int kTitleSize = 20;  ///< bytes of the title, NUL included

  MenuTitle() {}

  /// Stores the box's corner, the colours of both looks and the title, and draws the normal look.
  void init(int16_t x, int16_t y, int16_t textColour, int16_t fillColour, int16_t highlightTextColour,
            int16_t highlightFillColour, const char* title);
  void draw();              ///< normal look; state = 1
  void highlight();         ///< highlighted look; state = 0
  int16_t isPointerOver();  ///< 1 when the pointer lies on the box

  int16_t getState() const { return state; }  ///< 1 in the normal look, 0 in the highlighted one

 private:
  void drawLook(int16_t fill, int16_t text);
  int16_t right() const;

  int16_t state = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t textColour = 0;
  int16_t fillColour = 0;
  int16_t highlightTextColour = 0;
  int16_t highlightFillColour = 0;
  char title[kTitleSize] = {};
};

}  // namespace uikit
