// SPDX-License-Identifier: MIT
/// \file
/// A framed, titled window over the screen, with a close box, a title bar to drag it by and a corner
/// to resize it from. Opening saves the area it covers and closing puts it back; the saved area can
/// be moved out to a ".w" file named after the title and is read back from there on close.
#pragma once

#include <cstdint>

#include "uikit/controls/color_cell.h"
#include "uikit/controls/graphic_object.h"

namespace uikit {

/// Windows set up (by init) less windows destroyed.
extern int16_t windowCount;

/// A framed, titled window that saves the screen it covers, with a close box, a title bar to drag
/// it by and a corner to resize it from.
class Window : public GraphicObject {
 public:
  static constexpr int kTitleSize = 48;      ///< bytes of the title, NUL included
  static constexpr int kFileBaseLength = 8;  ///< characters of the title used for the ".w" file

  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Stores the geometry, the colours and the title and sets up the close box; draws nothing.
  void init(int16_t x, int16_t y, int16_t width, int16_t height, int16_t fillColour, int16_t titleColour,
            int16_t titleBarColour, const char* title);
  void open();                   ///< saves the area it covers and draws the window
  void draw();                   ///< draws the window again; the saved area is kept
  void close();                  ///< puts the saved area back and lets go of it
  int16_t isOverCloseBox();      ///< 1 when the pointer lies on the close box
  int16_t isOverTitleBar();      ///< 1 when the pointer lies on the title bar
  int16_t isOverResizeCorner();  ///< 1 when the pointer lies on the resize corner
  void drag();                   ///< moves the window with the pointer while the left button is held
  void resize();                 ///< resizes it with the pointer while the left button is held
  int16_t saveBackground();      ///< 1 written, 0 not (errno says why when the write failed)
  int16_t loadBackground();      ///< 1 read, 0 not
  static int16_t count() { return windowCount; }  ///< windowCount

  int16_t getWidth() const { return width; }                           ///< the window spans x to x + width
  int16_t getHeight() const { return height; }                         ///< the window spans y to y + height
  bool holdsBackground() const { return savedBackground != nullptr; }  ///< the covered area is in memory
  /// The ".w" file's name, or false when the title cannot name a file.
  bool fileName(char (&name)[16]) const;

  ColorCell closeBox;  ///< at (x + 4, y + 4), 15 by 15

 private:
  void drawFrame();  // the drawing steps, cursor already hidden
  void outline(int16_t left, int16_t top, int16_t right, int16_t bottom);
  uint32_t areaSize() const;

  int16_t width = 0;
  int16_t height = 0;
  int16_t fillColour = 0;
  int16_t titleColour = 0;
  int16_t titleBarColour = 0;
  char title[kTitleSize] = {};
  uint8_t* savedBackground = nullptr;
};

}  // namespace uikit
