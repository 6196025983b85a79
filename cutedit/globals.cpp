// SPDX-License-Identifier: MIT
#include "cutedit/globals.h"

#include "machine/graphics/graphics.h"

namespace cutedit {

uikit::Screen screen;
// Indexed by ToolButtonSlot, not by Tool: kFreehand is 0, but its button is in slot 4.
uikit::IconButton toolButtons[kToolCount];
uikit::Button exitButton;
uikit::Button newButton;
uikit::Button fillButton;
uikit::Button getterButton;
uikit::TextField fileField;

int16_t currentTool = kFreehand;
int16_t drawColor = 15;
int16_t fillColor = 0;
int16_t fillPattern = bgi::SOLID_FILL;

}  // namespace cutedit
