// SPDX-License-Identifier: MIT
/// \file
/// A labelled on/off control on a light grey strip 11 pixels high, drawn either with a square marker
/// that shows a cross or with a round marker that shows a dot. It stores only whether it is on.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

/// A labelled on/off control, with a square marker (a cross) or a round one (a dot).
class CheckBox : public GraphicObject {
 public:
  CheckBox();
  ~CheckBox();
  CheckBox(const CheckBox&) = delete;
  CheckBox& operator=(const CheckBox&) = delete;

  void init(int16_t x, int16_t y, const char* label);  ///< measures the label; draws nothing
  void drawSquare();                                   ///< strip, square marker, the cross when on, label
  void check();                                        ///< draws the cross; on
  void uncheck();                                      ///< clears the square; off
  void drawCircle();                                   ///< strip, round marker, label; never draws the dot
  void selectDot();                                    ///< draws the dot; on
  void clearDot();                                     ///< paints the dot over; off
  int16_t isChecked() const { return marked; }         ///< 1 when on
  int16_t isPointerOver();  ///< 1 when the pointer lies on the strip; the buttons are not looked at

  int16_t getWidth() const { return width; }      ///< textwidth(label) + 25, measured at init
  const char* getLabel() const { return label; }  ///< the box's own copy of the label

 private:
  void drawCross();

  int16_t marked = 0;
  char* label = nullptr;  // owned copy
  int16_t width = 0;
};

}  // namespace uikit
