// SPDX-License-Identifier: MIT
/// \file
/// A one-line text entry box edited from the keyboard, one non-blocking step at a time: a sunken
/// frame, light grey area, black text and a blinking cursor line.
#pragma once

#include <cstdint>

namespace uikit {

/// A one-line text entry box edited from the keyboard, one non-blocking step at a time.
class TextField {
 public:
  static constexpr int16_t kMaxCapacity = 81;  ///< characters a field can hold

  /// Capacities above 81 are clamped to 81.
  /// Left edge and vertical centre line of the text, capacity in characters and whether typed
  /// letters become upper case; empties the text. Draws nothing.
  void init(int16_t px, int16_t py, int16_t capacity, int16_t upper);
  void reset();                 ///< init again with the stored position, width and case
  void draw();                  ///< frame, area and text
  void step();                  ///< draws if needed, blinks, handles at most one waiting key
  void edit();                  ///< steps until Enter or Esc
  void editOrArrow();           ///< ... or Up or Down
  void editOrClick();           ///< ... or a left mouse press
  void showCursor();            ///< draws the cursor line in the text colour
  void hideCursor();            ///< draws the cursor line in the background colour
  void blink();                 ///< turns the cursor line on or off when its half period has passed
  int16_t isDrawn();            ///< 1 once drawn since the last init or reset
  int16_t enterPressed();       ///< 1 once Enter has ended an edit
  int16_t escPressed();         ///< 1 once Esc has ended an edit
  int16_t upPressed();          ///< 1 once Up has ended an edit
  int16_t downPressed();        ///< 1 once Down has ended an edit
  char* text();                 ///< the text, NUL-terminated
  void setText(const char* s);  ///< replaces the text
  void setColours(int16_t textC, int16_t backgroundC);  ///< colours of the text and of the area
  int16_t isPointerOver();  ///< 1 when the pointer lies on the field, frame included

  int16_t x = 0;                 ///< left edge of the text
  int16_t y = 0;                 ///< vertical centre line of the text
  int16_t cursor = 0;            ///< x + index of the insertion point
  int16_t width = 0;             ///< capacity * textwidth("x") + 2
  int16_t upperCase = 0;         ///< 1: typed letters become upper case
  char text_[82] = {};           ///< the text, NUL-terminated
  int16_t drawn = 0;             ///< what isDrawn gives
  int16_t escFlag = 0;           ///< set by Esc
  int16_t enterFlag = 0;         ///< set by Enter
  int16_t upFlag = 0;            ///< set by the Up arrow
  int16_t downFlag = 0;          ///< set by the Down arrow
  int16_t textColour = 0;        ///< colour of the text and of the cursor line; 0 after init
  int16_t backgroundColour = 0;  ///< colour of the text area; 7 after init
  int16_t cursorLineX = 0;       ///< column of the cursor line
  int16_t cursorVisible = 0;     ///< blink phase: 1 while the cursor line is drawn
};

}  // namespace uikit
