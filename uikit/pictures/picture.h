// SPDX-License-Identifier: MIT
/// \file
/// A rectangle of the screen held in memory as one image buffer (the getimage layout), which can be
/// drawn back in any putimage mode, taken off again by XOR, and written to and read from a picture
/// file: the image buffer byte for byte.
#pragma once

#include <cstdint>

#include "uikit/controls/graphic_object.h"

namespace uikit {

/// A rectangle of the screen held in memory as one image buffer, drawn back in any putimage mode and
/// kept in a picture file.
class Picture : public GraphicObject {
 public:
  /// Presses detected at most this many ticks apart count as one quick succession.
  static constexpr uint32_t kDoubleClickTicks = 9;

  Picture();
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  void init(int16_t x, int16_t y);  ///< lets go of any image and stores the position
  /// Cuts the rectangle from the screen into a new image: 1 done, 0 no memory.
  int16_t capture(int16_t left, int16_t top, int16_t right, int16_t bottom);
  void load(const char* name);  ///< replaces the image with the file's; a file refused leaves none
  /// 0 when the held image could not be written, errno telling why (the file is then as it was);
  /// 1 otherwise. An empty Picture writes no file.
  int16_t save(const char* name);

  void draw();                          ///< copy
  void drawXor();                       ///< XOR
  void drawOr();                        ///< OR
  void drawAnd();                       ///< AND
  void drawNot();                       ///< the inverse of the image is copied
  void erase();                         ///< when shown: XOR at the position
  void redrawAt(int16_t x, int16_t y);  ///< erase, move, draw
  void locate(int16_t x, int16_t y);    ///< moves without drawing

  /// @{ The position.
  int16_t getX() const { return x; }
  int16_t getY() const { return y; }
  /// @}
  /// @{ Width - 1 and height - 1 of the image.
  int16_t getExtentX() const { return extentX; }
  int16_t getExtentY() const { return extentY; }
  /// @}
  int16_t isShown() const { return shown; }  ///< 1 after a draw, 0 after erase

  int16_t isPointerInside();  ///< 1 when the pointer lies strictly inside the picture
  /// 1 while the pointer is inside; counts left presses there (waiting for each release), a count
  /// that goes back to 0 once kDoubleClickTicks pass without one.
  int16_t trackClick();
  int16_t isClicked();        ///< trackClick gives 1 and one press is counted
  int16_t isDoubleClicked();  ///< trackClick gives 1 and two or more are counted; the count restarts

  /// For callers and tests that look at the held buffer; null when the Picture is empty.
  const uint8_t* imageData() const { return image; }
  uint16_t getImageSize() const { return imageSize; }   ///< bytes of the held buffer
  int16_t getClickCount() const { return clickCount; }  ///< presses counted by trackClick

 private:
  void drawMode(int mode);
  void release();

  int16_t extentX = 0;
  int16_t extentY = 0;
  uint16_t imageSize = 0;
  uint8_t* image = nullptr;
  int16_t shown = 0;
  int16_t clickCount = 0;
  uint32_t lastClickTime = 0;
};

}  // namespace uikit
