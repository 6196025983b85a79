// SPDX-License-Identifier: MIT
// A tour of the toolkit: one of each of its pieces on one screen. Every file of this folder is short
// and meant to be read by someone about to write a program on the toolkit.
//
//   screen_setup   graphics start-up, the mouse check, the fixed drawing
//   controls       the objects: Buttons, CheckBoxes, an IconSet, a Window
//   main_loop      the polling loop, which also owns the SoundQueue
//   press_handlers what a press on a button or check box does (a Dialog, the tune, ...)
//   notes_window   the Window's presses: close, drag, resize, background to its file
//   status_line    a line of text saying what happened
//   tune           the notes the SoundQueue plays
#include "tour/entry.h"

#include "machine/graphics/graphics.h"
#include "tour/controls.h"
#include "tour/main_loop.h"
#include "tour/notes_window.h"
#include "tour/screen_setup.h"
#include "tour/status_line.h"
#include "uikit/platform/mouse.h"

namespace tour {

using uikit::mouse;

// Returns 0 after Quit, 1 when there is no mouse driver.
int main() {
  if (!setUpScreen()) return 1;
  setUpControls();
  drawStatusLine();
  openNotes();
  showStatus("Welcome: every control here is a piece of the toolkit.");
  // The cursor stays hidden and locked from the mouse reset until the program enables it.
  mouse.enable();
  mouse.show();
  runMainLoop();
  mouse.hide();
  bgi::closegraph();
  return 0;
}

}  // namespace tour
