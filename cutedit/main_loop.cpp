// SPDX-License-Identifier: MIT
#include "cutedit/main_loop.h"

#include "cutedit/commands.h"
#include "cutedit/drawing_area.h"
#include "cutedit/globals.h"
#include "cutedit/readouts.h"
#include "cutedit/tools.h"
#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

using uikit::mouse;

namespace {

constexpr int16_t kBandBottom = 10;

struct ToolButtonEntry {
  ToolButtonSlot slot;
  Tool tool;
};

// The order in which a press tests the tool buttons.
constexpr ToolButtonEntry kPressOrder[] = {
    {kCircleButton, kCircle}, {kLineButton, kLine},         {kSquareButton, kSquare},
    {kPaintButton, kPaint},   {kFreehandButton, kFreehand}, {kCaptureButton, kCapture},
};

// The order in which releaseToolButtons looks for the selected one.
constexpr ToolButtonSlot kReleaseOrder[] = {kFreehandButton, kPaintButton,  kLineButton,
                                            kCircleButton,   kSquareButton, kCaptureButton};

int16_t colourAt(int16_t px, int16_t py) {
  mouse.hide();
  int16_t c = int16_t(bgi::getpixel(px, py));
  mouse.show();
  return c;
}

void showHover(int16_t c) {
  showHoverColor(c);
  showHoverNumber(c);
}

// While the pointer is over the band the hover read-outs follow the colour under it; the left
// button takes it as the draw colour, the right button as the fill colour. The colour is read at
// the position just noted, and only while that lies in the band, so a pointer leaving between two
// polls never shows a colour from below the band.
void pickColours() {
  int16_t px = mouse.getX();
  int16_t py = mouse.getY();
  if (py > kBandBottom) return;
  int16_t hoverColor = colourAt(px, py);
  showHover(hoverColor);
  if (mouse.leftPressed()) {
    drawColor = hoverColor;
    showDrawColor(drawColor);
  }
  while (mouse.getY() <= kBandBottom) {
    if (mouse.leftPressed()) {
      drawColor = hoverColor;
      showDrawColor(drawColor);
      showDrawNumber(drawColor);
      while (mouse.leftPressed()) {
      }
    }
    if (mouse.rightPressed()) {
      fillColor = hoverColor;
      showFillColor(fillColor);
      while (mouse.rightPressed()) {
      }
    }
    int16_t nx = mouse.getX();
    int16_t ny = mouse.getY();
    if (nx == px && ny == py) continue;
    if (ny > kBandBottom) break;
    hoverColor = colourAt(nx, ny);
    px = nx;
    py = ny;
    showHover(hoverColor);
  }
  showHoverColor(0);
}

// A press on a tool button: the button shows selected at once, the tool changes at the release.
int16_t handleToolButtons() {
  for (const ToolButtonEntry& entry : kPressOrder) {
    uikit::IconButton& button = toolButtons[entry.slot];
    if (!button.isPointerOver()) continue;
    releaseToolButtons();
    button.select();
    while (mouse.leftPressed()) {
    }
    currentTool = entry.tool;
    return 1;
  }
  return 0;
}

// Shows the button pressed while the left button stays down on it: 1 when the pointer is on the
// button at the end (a release there), 0 when it slid off.
int16_t trackButtonPress(uikit::Button& button) {
  button.drawDown();
  while (mouse.leftPressed() && button.isPointerOver()) {
  }
  button.drawUp();
  return button.isPointerOver();
}

void runCurrentTool() {
  switch (currentTool) {
    case kFreehand:
      freehandTool();
      break;
    case kLine:
      lineTool();
      break;
    case kCircle:
      circleTool();
      break;
    case kSquare:
      squareTool();
      break;
    case kPaint:
      paintTool();
      break;
    case kCapture:
      captureTool();
      break;
    default:
      break;
  }
}

// One press of the left button: 1 when it asks the loop to end.
int16_t handleLeftPress() {
  if (handleToolButtons()) return 0;
  if (exitButton.isPointerOver() && trackButtonPress(exitButton)) return 1;
  if (newButton.isPointerOver() && trackButtonPress(newButton)) {
    newCommand();
    return 0;
  }
  if (fillButton.isPointerOver() && trackButtonPress(fillButton)) fillCommand();
  if (getterButton.isPointerOver()) {
    trackButtonPress(getterButton);
    getterCommand();
    return 0;
  }
  if (isInDrawingArea()) {
    setDrawingAreaViewport();
    runCurrentTool();
    setScreenViewport();
  }
  return 0;
}

}  // namespace

int16_t releaseToolButtons() {
  for (ToolButtonSlot slot : kReleaseOrder) {
    if (toolButtons[slot].isSelected()) {
      toolButtons[slot].draw();
      return 1;
    }
  }
  return 0;
}

// Polls without pause; every action runs to its end before the next pass.
void runMainLoop() {
  int16_t exitRequested = 0;
  while (exitRequested == 0) {
    if (mouse.getY() <= kBandBottom) pickColours();
    if (!mouse.leftPressed()) continue;
    exitRequested = handleLeftPress();
  }
}

}  // namespace cutedit
