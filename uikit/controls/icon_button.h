// SPDX-License-Identifier: MIT
/// \file
/// A tool button showing an icon from a ".icn" file: normal look (picture in a black frame) and
/// selected look (colours inverted). 32x32 icons in the 640-wide mode, 20x16 otherwise.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

/// A tool button showing an icon from a ".icn" file, in a normal and a selected look.
class IconButton : public GraphicObject {
 public:
  IconButton() {}
  IconButton(const IconButton&) = delete;
  IconButton& operator=(const IconButton&) = delete;
  ~IconButton();

  /// Stores the position and loads `name`.icn; draws nothing.
  void init(int16_t px, int16_t py, const char* name);
  void draw();              ///< the normal look; selected = 0
  void select();            ///< the selected look (colours inverted); selected = 1
  int16_t isPointerOver();  ///< 1 when the pointer lies on the button; the buttons are not looked at
  int16_t isClicked();      ///< left press on the button, waiting for the release
  int16_t isSelected();     ///< selected

  int16_t selected = 0;  ///< 1 while the selected look is on screen
  /// The icon, an image buffer owned by the button; null when the file was missing or refused.
  uint8_t* image = nullptr;
};

}  // namespace uikit
