// SPDX-License-Identifier: MIT
#include "cutedit/entry.h"

#include "cutedit/main_loop.h"
#include "cutedit/screen_setup.h"
#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

// Returns once "exit" was pressed; the exit status is the run time's default, 0.
int main() {
  setUpGraphics();
  drawLayout();
  uikit::mouse.enable();
  runMainLoop();
  bgi::closegraph();
  return 0;
}

}  // namespace cutedit
