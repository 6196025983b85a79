// SPDX-License-Identifier: MIT
// Presses outside the drawing area: the menu bar, the tool buttons and the palette.
#include "paintbox/control_objects.h"
#include "paintbox/controls.h"
#include "paintbox/state.h"
#include "paintbox/undo.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

constexpr int16_t kMenuBarBottom = 10;

// The first cell under the pointer whose colour differs from `current`; -1 when there is none. A cell
// of the current colour is passed over, so holding the button there is not waited out.
int16_t pickedColour(int16_t current) {
  for (uikit::ColorCell& cell : palette) {
    if (cell.isPointerOver() && cell.getFillColour() != current) return cell.getFillColour();
  }
  return -1;
}

}  // namespace

int16_t handleLeftPress() {
  if (mouse.y() <= kMenuBarBottom) {
    for (int menu = 0; menu < kMenuCount; ++menu) {
      if (!menuTitles[menu].isPointerOver()) continue;
      menuTitles[menu].highlight();
      int16_t item = menus[menu].run();
      menus[menu].close();
      menuTitles[menu].draw();
      runMenuAction(menu, item);
      return 1;
    }
  }
  for (int16_t tool = 0; tool < kToolCount; ++tool) {
    if (!toolButtons[tool].isPointerOver()) continue;
    deselectToolButtons();
    toolButtons[tool].select();
    takeUndoSnapshot();
    while (mouse.leftPressed()) {
    }
    currentTool = tool;
    return 1;
  }
  int16_t colour = pickedColour(foregroundColour);
  if (colour >= 0) {
    foregroundColour = colour;
    showForegroundIndicator(colour);
    while (mouse.leftPressed()) {
    }
  }
  return 0;
}

void handleRightPress() {
  int16_t colour = pickedColour(backgroundColour);
  if (colour >= 0) {
    backgroundColour = colour;
    showBackgroundIndicator(colour);
    while (mouse.rightPressed()) {
    }
  }
}

}  // namespace paintbox
