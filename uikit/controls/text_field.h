// A one-line text entry box edited from the keyboard, one non-blocking step at a time: a sunken
// frame, light grey area, black text and a blinking cursor line.
#pragma once

#include <cstdint>

namespace uikit {

class TextField {
 public:
  static constexpr int16_t kMaxCapacity = 81;

  // Capacities above 81 are clamped to 81.
  void init(int16_t px, int16_t py, int16_t capacity, int16_t upper);
  void reset();
  void draw();
  void step();         // draws if needed, blinks, handles at most one waiting key
  void edit();         // steps until Enter or Esc
  void editOrArrow();  // ... or Up or Down
  void editOrClick();  // ... or a left mouse press
  void showCursor();
  void hideCursor();
  void blink();
  int16_t isDrawn();
  int16_t enterPressed();
  int16_t escPressed();
  int16_t upPressed();
  int16_t downPressed();
  char* text();
  void setText(const char* s);
  void setColours(int16_t textC, int16_t backgroundC);
  int16_t isPointerOver();

  int16_t x = 0;
  int16_t y = 0;
  int16_t cursor = 0;  // x + index of the insertion point
  int16_t width = 0;   // capacity * textwidth("x") + 2
  int16_t upperCase = 0;
  char text_[82] = {};
  int16_t drawn = 0;
  int16_t escFlag = 0;
  int16_t enterFlag = 0;
  int16_t upFlag = 0;
  int16_t downFlag = 0;
  int16_t textColour = 0;
  int16_t backgroundColour = 0;
  int16_t cursorLineX = 0;
  int16_t cursorVisible = 0;
};

}  // namespace uikit
