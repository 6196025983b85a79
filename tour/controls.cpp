// SPDX-License-Identifier: MIT
#include "tour/controls.h"

#include "tour/layout.h"
#include "uikit/controls/panel.h"

namespace tour {

uikit::Button commandButtons[kCommandCount];
uikit::CheckBox animateBox;
uikit::CheckBox slowTuneBox;
uikit::CheckBox cycleDot;
uikit::CheckBox bounceDot;
uikit::IconSet wheel;
uikit::Window notes;

namespace {

// Equally long labels give equally wide buttons: a button is as wide as its label plus 10 pixels.
constexpr const char* kLabels[kCommandCount] = {" Dialog", "  Tune ", " Window", "Save bg", "  Quit "};
constexpr int16_t kFirstButtonTop = 34;
constexpr int16_t kButtonPitch = 30;

}  // namespace

void setUpControls() {
  uikit::Panel column;
  column.init(kColumnLeft, kColumnTop, kColumnWidth, kColumnHeight, 1, 0);
  column.draw();

  for (int i = 0; i < kCommandCount; ++i) {
    commandButtons[i].init(kControlLeft, static_cast<int16_t>(kFirstButtonTop + i * kButtonPitch), kLabels[i],
                           0);
    commandButtons[i].drawUp();
  }

  // Check boxes measure their label in the font in force when they are set up.
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  animateBox.init(kControlLeft, 200, "Animate");
  slowTuneBox.init(kControlLeft, 216, "Slow tune");
  cycleDot.init(kControlLeft, 244, "Cycle");
  bounceDot.init(kControlLeft, 260, "Bounce");
  animateBox.drawSquare();
  animateBox.check();
  slowTuneBox.drawSquare();
  // The round look draws no dot by itself: the program draws the dot of the chosen one.
  cycleDot.drawCircle();
  bounceDot.drawCircle();
  cycleDot.selectDot();

  wheel.init(kWheelX, kWheelY, "wheel");
  wheel.drawFrame(0);

  notes.init(260, 80, 260, 160, bgi::WHITE, bgi::WHITE, bgi::BLUE, "Notes");
}

}  // namespace tour
