// SPDX-License-Identifier: MIT
/// \file
/// A push button with a two-pixel bevel showing a text label or a picture from a ".btn" file, drawn
/// up (raised) or down (pressed, content shifted one pixel right and down).
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

/// A push button with a text label or a ".btn" picture, drawn up or down.
class Button : public GraphicObject {
 public:
  Button() {}
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;
  ~Button();

  /// Positions the button through setPosition, sizes it and copies the label or loads the picture
  /// file `text`.btn; draws nothing.
  void init(int16_t px, int16_t py, const char* text, int16_t withPicture);
  void loadPicture(const char* name);  ///< reads `name`.btn into a new picture
  virtual void drawUp();               ///< the raised look
  virtual void drawDown();             ///< the pressed look
  int16_t isPointerOver();             ///< the button less its last column and row
  int16_t isClicked();                 ///< left press, waiting for the release

  int16_t width = 0;       ///< outer width in pixels
  int16_t height = 0;      ///< outer height in pixels
  char label[40] = {};     ///< the text of a text button (at most 39 characters)
  int16_t hasPicture = 0;  ///< non-zero: picture button; 0: text button
  /// The picture, an image buffer owned by the button; null when none was loaded or the file was
  /// refused.
  uint8_t* picture = nullptr;
};

}  // namespace uikit
