// SPDX-License-Identifier: MIT
// hello: the smallest program on the toolkit. A 640x480 screen with a button that counts its clicks
// and a Quit button. Run it in a window, or headless under a scenario with --replay FILE.scn.
#include <cstdint>

#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "machine/launch/launch_program.h"
#include "uikit/controls/button.h"
#include "uikit/controls/panel.h"
#include "uikit/pictures/text_output.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

namespace hello {

using uikit::mouse;

// Built before the entry runs, with nothing set; init gives them their place and label.
uikit::Button countButton;
uikit::Button quitButton;
uikit::Panel countPanel;
int clicks = 0;

// The count in its sunken box; drawing may touch the cursor, so it is hidden meanwhile.
void showCount() {
  countPanel.draw();
  mouse.hide();
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  bgi::setcolor(bgi::BLACK);
  uikit::printAt(320, 251, "Clicks: %d", clicks);
  mouse.show();
}

// A press on a button: down while the left button is held, up again when it is released.
void press(uikit::Button& button) {
  button.drawDown();
  while (mouse.leftPressed()) {
  }
  button.drawUp();
}

int run() {
  uikit::Screen screen;
  screen.initVgaHigh();
  // The start-up reset the mouse once; a reset of our own tells whether a driver is there.
  if (mouse.init() == 0) {
    bgi::closegraph();
    dos::printf("No mouse driver present\n");
    return 1;
  }
  screen.clear(bgi::LIGHTGRAY);
  countButton.init(230, 200, "Click me", 0);
  quitButton.init(350, 200, "  Quit  ", 0);
  countPanel.init(230, 240, 180, 22, 0, 0);
  countButton.drawUp();
  quitButton.drawUp();
  showCount();
  // The cursor stays hidden and locked from the mouse reset until the program enables it.
  mouse.enable();
  mouse.show();

  // The main loop polls the mouse afresh on every pass; a press runs to its release.
  for (;;) {
    if (!mouse.leftPressed()) continue;
    if (countButton.isPointerOver()) {
      press(countButton);
      ++clicks;
      showCount();
    } else if (quitButton.isPointerOver()) {
      press(quitButton);
      break;
    } else {
      while (mouse.leftPressed()) {
      }
    }
  }
  mouse.hide();
  bgi::closegraph();
  return 0;
}

}  // namespace hello

int main(int argc, char** argv) {
  const machine::launch::ProgramInfo program = {
      .name = "hello",
      .summary = "a button that counts its clicks and a Quit button",
      .files = "It reads and writes no files.",
      .entry = hello::run,
      .version = "1.0"};
  return machine::launch::launchProgram(argc, argv, program);
}
