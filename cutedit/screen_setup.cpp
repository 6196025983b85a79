// SPDX-License-Identifier: MIT
#include "cutedit/screen_setup.h"

#include "cutedit/drawing_area.h"
#include "cutedit/globals.h"
#include "cutedit/readouts.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "uikit/controls/panel.h"
#include "uikit/pictures/text_output.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

using uikit::mouse;

namespace {

constexpr int16_t kBackground = 56;
constexpr int16_t kLabelColour = 68;
constexpr int16_t kNameLength = 8;

void setUpToolButton(ToolButtonSlot slot, int16_t x, int16_t y, const char* name) {
  toolButtons[slot].init(x, y, name);
  toolButtons[slot].draw();
}

void setUpCommandButton(uikit::Button& button, int16_t x, int16_t y, const char* name) {
  button.init(x, y, name, 1);
  button.drawUp();
}

}  // namespace

// The message is written while the graphics mode is still on, as the program always did.
void setUpGraphics() {
  screen.initVga256();
  // A result of 0 means no driver answered; the program ends here, so drawLayout can count on a
  // working mouse.
  if (mouse.init() == 0) {
    dos::printf("No mouse driver present\n");
    dos::exit(1);
  }
  // Registering the font makes SMALL_FONT available without a font file, which the number
  // read-outs need when drawLayout draws them.
  bgi::registerbgifont(&bgi::small_font);
  fileField.init(150, 185, kNameLength, 0);
}

void drawLayout() {
  screen.clear(kBackground);
  // The black bar spans the full width, so columns 256 to 319 stay black behind the read-outs
  // drawn later.
  bgi::setfillstyle(bgi::SOLID_FILL, 0);
  bgi::bar(0, 0, bgi::getmaxx(), 10);
  // Column x gets colour x, so a pointer column from 0 to 255 in the band is itself the colour
  // number.
  for (int16_t c = 0; c <= 255; ++c) {
    bgi::setcolor(c);
    bgi::line(c, 0, c, 10);
  }
  mouse.show();

  setUpToolButton(kCircleButton, 8, 30, "circle");
  setUpToolButton(kLineButton, 8, 50, "line");
  setUpToolButton(kSquareButton, 8, 70, "square");
  setUpToolButton(kPaintButton, 33, 30, "paint");
  setUpToolButton(kFreehandButton, 33, 50, "freehand");
  toolButtons[kFreehandButton].select();
  setUpToolButton(kCaptureButton, 33, 70, "capture");

  setUpCommandButton(fillButton, 5, 152, "fill");
  setUpCommandButton(exitButton, 32, 175, "exit");
  setUpCommandButton(newButton, 5, 175, "new");
  setUpCommandButton(getterButton, 32, 152, "getter");

  uikit::DoublePanel frame;
  frame.init(60, 20, 250, 150, 0);
  mouse.hide();
  frame.draw();
  clearDrawingArea();

  // These come after the band, whose black bar covers the same rows 0 to 10 and would wipe them
  // out.
  showDrawColor(drawColor);
  showDrawNumber(drawColor);
  showFillColor(fillColor);

  // showDrawNumber leaves the small font in force, so the text style is set again before the label
  // is printed.
  bgi::setcolor(kLabelColour);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  // Six characters of 8 pixels take columns 100 to 147, just short of the field that setUpGraphics
  // placed at 150.
  uikit::printAt(100, 182, "File: ");
  fileField.draw();
  mouse.show();
}

}  // namespace cutedit
