// A labelled on/off control on a light grey strip 11 pixels high, drawn either with a square marker
// that shows a cross or with a round marker that shows a dot. It stores only whether it is on.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

class CheckBox : public GraphicObject {
 public:
  CheckBox();
  ~CheckBox();
  CheckBox(const CheckBox&) = delete;
  CheckBox& operator=(const CheckBox&) = delete;

  void init(int16_t x, int16_t y, const char* label);  // measures the label; draws nothing
  void drawSquare();
  void check();
  void uncheck();
  void drawCircle();  // never draws the dot
  void selectDot();
  void clearDot();
  int16_t isChecked() const { return marked; }
  int16_t isPointerOver();

  int16_t getWidth() const { return width; }
  const char* getLabel() const { return label; }

 private:
  void drawCross();

  int16_t marked = 0;
  char* label = nullptr;  // owned copy
  int16_t width = 0;
};

}  // namespace uikit
