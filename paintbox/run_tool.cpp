// SPDX-License-Identifier: MIT
#include "paintbox/scissor.h"
#include "paintbox/state.h"
#include "paintbox/tools.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

// Passes a press in the drawing area to the function of the current tool, with just the colours
// and pattern that tool takes. The call returns when the tool's action is over, so the main loop
// does nothing else during a drag. A number that matches no tool draws nothing.
void runTool(int16_t tool, int16_t foreground, int16_t background, int16_t pattern) {
  switch (tool) {
    case kPainter:
      painterTool(foreground, background, pattern);
      break;
    case kSpray:
      sprayTool(foreground);
      break;
    case kLiner:
      linerTool(foreground);
      break;
    case kDraw:
      drawTool(foreground);
      break;
    case kEllipse:
      ellipseTool(foreground);
      break;
    case kFellipse:
      fellipseTool(foreground, background, pattern);
      break;
    case kBox:
      boxTool(foreground);
      break;
    case kFbox:
      fboxTool(foreground, background, pattern);
      break;
    case kErase:
      uikit::mouse.hide();
      eraseTool(background, pattern);
      uikit::mouse.show();
      break;
    case kScissor:
      scissorTool();
      break;
    default:
      break;
  }
}

}  // namespace paintbox
