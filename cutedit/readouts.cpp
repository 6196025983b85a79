// SPDX-License-Identifier: MIT
#include "cutedit/readouts.h"

#include "cutedit/globals.h"
#include "machine/graphics/graphics.h"
#include "uikit/pictures/text_output.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

using uikit::mouse;

namespace {

constexpr int16_t kNumberColour = 68;

// A number in the small font on a black box; the cursor is hidden only when the pointer's column
// is beyond `hideAbove`, the nearest it can come without covering the box.
void showNumber(int16_t c, int16_t left, int16_t right, int16_t textX, int16_t hideAbove) {
  bgi::setfillstyle(bgi::SOLID_FILL, 0);
  if (mouse.getX() > hideAbove) mouse.hide();
  bgi::bar(left, 0, right, 10);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 2);
  bgi::setcolor(kNumberColour);
  uikit::printAt(textX, 2, "%d ", c);
  mouse.show();
}

}  // namespace

void showHoverColor(int16_t c) {
  bgi::setfillstyle(bgi::SOLID_FILL, c);
  bgi::bar(290, 0, 299, 10);
}

void showDrawColor(int16_t c) {
  bgi::setfillstyle(bgi::SOLID_FILL, c);
  bgi::bar(300, 0, 309, 10);
}

void showFillColor(int16_t c) {
  bgi::setfillstyle(fillPattern, c);
  bgi::bar(310, 0, 319, 10);
}

void showDrawNumber(int16_t c) {
  showNumber(c, 275, 289, 277, 250);
}

void showHoverNumber(int16_t c) {
  showNumber(c, 256, 270, 257, 235);
}

}  // namespace cutedit
