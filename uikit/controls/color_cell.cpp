// SPDX-License-Identifier: MIT
#include "uikit/controls/color_cell.h"

#include "uikit/controls/press_test.h"
#include "uikit/platform/mouse.h"

namespace uikit {

// Draws a framed, filled cell and tests the pointer against it. Call init first: drawing and hit
// test both use the position and size it stores. It assigns x and y directly, so setPosition's
// viewport offset is not added.
void ColorCell::init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t fill) {
  x = px;
  y = py;
  width = w;
  height = h;
  fillColour = fill;
}

void ColorCell::draw(int16_t frameColour) {
  bgi::setcolor(frameColour);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  // The frame surrounds the fill: with x 10 and width 8, the fill spans columns 10 to 17 and the
  // frame takes 9 and 18.
  bgi::rectangle(x - 1, y - 1, x + width, y + height);
  bgi::setfillstyle(bgi::SOLID_FILL, fillColour);
  bgi::bar(x, y, x + width - 1, y + height - 1);
}

void ColorCell::drawInterleaved() {
  bgi::setcolor(0);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  bgi::waitForRetrace();
  bgi::rectangle(x - 1, y - 1, x + width, y + height);
  bgi::setfillstyle(bgi::INTERLEAVE_FILL, fillColour);
  bgi::bar(x, y, x + width - 1, y + height - 1);
}

int16_t ColorCell::getFillColour() {
  return fillColour;
}

int16_t ColorCell::isPointerOver() {
  const int16_t px = mouse.x();
  const int16_t py = mouse.y();
  return (px >= x && px <= x + width - 1 && py >= y && py <= y + height - 1) ? 1 : 0;
}

int16_t ColorCell::isClicked() {
  return pressTest(*this);
}

}  // namespace uikit
