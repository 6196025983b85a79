// SPDX-License-Identifier: MIT
#include "paintbox/entry.h"

#include "paintbox/controls.h"
#include "paintbox/main_loop.h"
#include "paintbox/screen_setup.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

// Ends through Main, "Quit" (or the missing-mouse stop), which leave by the run time's exit.
int main() {
  setUpScreen();
  setUpControls();
  uikit::mouse.enable();
  runMainLoop();
}

}  // namespace paintbox
