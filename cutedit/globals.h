// SPDX-License-Identifier: MIT
// The editor's global objects and state. The objects are defined in one file, so they are built in
// the order listed here and destroyed in the reverse order.
#pragma once

#include <cstdint>

#include "uikit/controls/button.h"
#include "uikit/controls/icon_button.h"
#include "uikit/controls/text_field.h"
#include "uikit/platform/screen.h"

namespace cutedit {

// Tool numbers, the values of currentTool.
enum Tool : int16_t {
  kFreehand = 0,
  kLine = 1,
  kCircle = 2,
  kSquare = 3,
  kPaint = 4,
  kCapture = 5,
  kToolCount = 6,
};

// Places of the tool buttons in toolButtons, the order in which they are built.
enum ToolButtonSlot : int16_t {
  kCircleButton = 0,
  kLineButton = 1,
  kPaintButton = 2,
  kSquareButton = 3,
  kFreehandButton = 4,
  kCaptureButton = 5,
};

extern uikit::Screen screen;
extern uikit::IconButton toolButtons[kToolCount];
extern uikit::Button exitButton;
extern uikit::Button newButton;
extern uikit::Button fillButton;
extern uikit::Button getterButton;
extern uikit::TextField fileField;

extern int16_t currentTool;
extern int16_t drawColor;    // left button: outlines, lines, dots, the brush
extern int16_t fillColor;    // right button: inside of the ellipse and the box
extern int16_t fillPattern;  // BGI fill style 0-11

}  // namespace cutedit
