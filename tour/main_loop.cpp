// SPDX-License-Identifier: MIT
#include "tour/main_loop.h"

#include "tour/controls.h"
#include "tour/layout.h"
#include "tour/notes_window.h"
#include "tour/press_handlers.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/sound_queue.h"

namespace tour {

using uikit::mouse;

namespace {

constexpr int16_t kFrameTicks = 3;  // BIOS ticks each frame of the wheel stays, about 165 ms

void animateWheel() {
  if (!animateBox.isChecked()) return;
  if (notesCover(kWheelX - 1, kWheelY - 1, kWheelX + 32, kWheelY + 32)) return;
  if (cycleDot.isChecked()) {
    wheel.animate(kFrameTicks);
  } else {
    wheel.animateBounce(kFrameTicks);
  }
}

}  // namespace

void runMainLoop() {
  // Installed for as long as the loop runs: the timer runs at 500 Hz and the queue plays whatever
  // is put in it. Leaving the loop removes it and puts the timer back.
  uikit::SoundQueue sound;
  for (;;) {
    animateWheel();
    if (!mouse.leftPressed()) continue;
    // The window lies on top: a press on it is the window's.
    if (handleNotesPress()) continue;
    // A button's press ends with its release, wherever that is: it never also toggles a box.
    switch (handleButtonPress(sound)) {
      case ButtonPress::Quit:
        return;
      case ButtonPress::Command:
        continue;
      case ButtonPress::None:
        handleCheckBoxPress(sound);
    }
  }
}

}  // namespace tour
