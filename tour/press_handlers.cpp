// SPDX-License-Identifier: MIT
#include "tour/press_handlers.h"

#include "tour/controls.h"
#include "tour/notes_window.h"
#include "tour/status_line.h"
#include "tour/tune.h"
#include "uikit/pictures/dialog.h"
#include "uikit/platform/mouse.h"

namespace tour {

using uikit::mouse;

namespace {

constexpr float kSlowTempo = 2.0f;

void waitForRelease() {
  while (mouse.leftPressed()) {
  }
}

// A control the window lies over is behind it and takes no presses.
bool reachable(uikit::Button& b) {
  return !notesCover(b.x, b.y, static_cast<int16_t>(b.x + b.width), static_cast<int16_t>(b.y + b.height));
}
bool reachable(uikit::CheckBox& box) {
  return !notesCover(box.x, box.y, static_cast<int16_t>(box.x + box.getWidth()),
                     static_cast<int16_t>(box.y + 10));
}

void askQuestion() {
  // A Dialog is set up afresh for every question: it waits only while it has no answer.
  uikit::Dialog question;
  question.init(220, 200, "Do you like the tour?");
  if (question.run() == 1) {
    showStatus("The dialog answered OK.");
  } else {
    showStatus("The dialog answered CANCEL.");
  }
}

void runCommand(Command command, uikit::SoundQueue& sound) {
  switch (command) {
    case kDialog:
      askQuestion();
      break;
    case kTune:
      playTune(sound);
      showStatus(slowTuneBox.isChecked() ? "Playing the tune slowly." : "Playing the tune.");
      break;
    case kOpenWindow:
      if (notesOpen()) {
        showStatus("The window is open already.");
      } else {
        openNotes();
        showStatus("Window opened: it saved the desk under it.");
      }
      break;
    case kSaveBackground:
      saveNotesBackground();
      break;
    case kQuit:
    case kCommandCount:
      break;
  }
}

// The round pair works as one choice: choosing one clears the other.
void choose(uikit::CheckBox& chosen, uikit::CheckBox& other, const char* text) {
  if (chosen.isChecked()) return;
  other.clearDot();
  chosen.selectDot();
  showStatus(text);
}

}  // namespace

ButtonPress handleButtonPress(uikit::SoundQueue& sound) {
  for (int i = 0; i < kCommandCount; ++i) {
    uikit::Button& button = commandButtons[i];
    if (!button.isPointerOver() || !reachable(button)) continue;
    // The answer comes when the button goes up, wherever the pointer is by then.
    button.drawDown();
    waitForRelease();
    button.drawUp();
    if (i == kQuit) return ButtonPress::Quit;
    runCommand(static_cast<Command>(i), sound);
    return ButtonPress::Command;
  }
  return ButtonPress::None;
}

void handleCheckBoxPress(uikit::SoundQueue& sound) {
  if (animateBox.isPointerOver() && reachable(animateBox)) {
    if (animateBox.isChecked()) {
      animateBox.uncheck();
      showStatus("Animation stopped.");
    } else {
      animateBox.check();
      showStatus("Animation running.");
    }
  } else if (slowTuneBox.isPointerOver() && reachable(slowTuneBox)) {
    // The tempo scales the durations of the tones queued from now on.
    if (slowTuneBox.isChecked()) {
      slowTuneBox.uncheck();
      sound.setTempo(1.0f);
      showStatus("The tune plays at its own tempo.");
    } else {
      slowTuneBox.check();
      sound.setTempo(kSlowTempo);
      showStatus("The tune plays at half speed.");
    }
  } else if (cycleDot.isPointerOver() && reachable(cycleDot)) {
    choose(cycleDot, bounceDot, "The wheel cycles through its frames.");
  } else if (bounceDot.isPointerOver() && reachable(bounceDot)) {
    choose(bounceDot, cycleDot, "The wheel runs forward and back.");
  } else {
    return;
  }
  waitForRelease();
}

}  // namespace tour
