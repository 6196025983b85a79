// A tool button showing an icon from a ".icn" file: normal look (picture in a black frame) and
// selected look (colours inverted). 32x32 icons in the 640-wide mode, 20x16 otherwise.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

class IconButton : public GraphicObject {
 public:
  IconButton() {}
  IconButton(const IconButton&) = delete;
  IconButton& operator=(const IconButton&) = delete;
  ~IconButton();

  // Stores the position and loads `name`.icn; draws nothing.
  void init(int16_t px, int16_t py, const char* name);
  void draw();
  void select();
  int16_t isPointerOver();
  int16_t isClicked();
  int16_t isSelected();

  int16_t selected = 0;
  // The icon, an image buffer owned by the button; null when the file was missing or refused.
  uint8_t* image = nullptr;
};

}  // namespace uikit
