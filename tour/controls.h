// SPDX-License-Identifier: MIT
// The toolkit objects the tour shows, one of each kind the toolkit offers a program.
#pragma once

#include "uikit/controls/button.h"
#include "uikit/controls/icon_set.h"
#include "uikit/pictures/check_box.h"
#include "uikit/pictures/window.h"

namespace tour {

// Push buttons down the left column, in this order.
enum Command { kDialog, kTune, kOpenWindow, kSaveBackground, kQuit, kCommandCount };
extern uikit::Button commandButtons[kCommandCount];

// Square check boxes switch something on or off; the round pair picks one of two animations.
extern uikit::CheckBox animateBox;
extern uikit::CheckBox slowTuneBox;
extern uikit::CheckBox cycleDot;
extern uikit::CheckBox bounceDot;

extern uikit::IconSet wheel;  // read from wheel.icn
extern uikit::Window notes;   // its background file is Notes.w

// Sets up every control and draws those of the left column.
void setUpControls();

}  // namespace tour
