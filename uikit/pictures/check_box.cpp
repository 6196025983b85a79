// SPDX-License-Identifier: MIT
#include "uikit/pictures/check_box.h"

#include <cstring>

#include "machine/graphics/graphics.h"
#include "uikit/pictures/text_output.h"
#include "uikit/platform/mouse.h"

namespace uikit {

// Paints a labelled on/off marker and remembers its state. init copies and measures the label and
// must come before the drawing methods, which use the stored position and width. The square goes
// with check and uncheck, the circle with selectDot and clearDot; both pairs set the same marked
// field, so a caller keeps to one shape for a box.
CheckBox::CheckBox() {}

CheckBox::~CheckBox() {
  delete[] label;
}

void CheckBox::init(int16_t px, int16_t py, const char* text) {
  if (!text) text = "";
  x = px;
  y = py;
  delete[] label;
  const size_t length = std::strlen(text);
  label = new char[length + 1];
  std::memcpy(label, text, length + 1);
  marked = 0;
  // The label starts 15 pixels in, which leaves 10 after it: a 40-pixel label gives a width of 65.
  width = static_cast<int16_t>(bgi::textwidth(label) + 25);
}

void CheckBox::drawCross() {
  bgi::setcolor(0);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, 1);
  bgi::moveto(x + 1, y + 1);
  mouse.hide();
  bgi::lineto(x + 9, y + 9);
  bgi::moveto(x + 9, y);
  bgi::lineto(x, y + 9);
  mouse.show();
}

void CheckBox::drawSquare() {
  bgi::setlinestyle(bgi::SOLID_LINE, 0, 1);
  bgi::setfillstyle(bgi::SOLID_FILL, 7);
  mouse.hide();
  bgi::bar(x, y, x + width, y + 10);
  bgi::moveto(x + 10, y);
  bgi::setcolor(0);
  bgi::lineto(x, y);
  bgi::lineto(x, y + 10);
  bgi::setcolor(15);
  bgi::lineto(x + 10, y + 10);
  bgi::lineto(x + 10, y);
  if (marked == 1) drawCross();
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::setcolor(0);
  printAt(static_cast<int16_t>(x + 15), static_cast<int16_t>(y + 2), "%s", label ? label : "");
  mouse.show();
}

void CheckBox::check() {
  drawCross();
  marked = 1;
}

void CheckBox::uncheck() {
  bgi::setfillstyle(bgi::SOLID_FILL, 7);
  mouse.hide();
  // Only the inside is filled, so the border stays. The cross touches the top and left edges too,
  // but these are black like the cross.
  bgi::bar(x + 1, y + 1, x + 9, y + 9);
  mouse.show();
  marked = 0;
}

void CheckBox::drawCircle() {
  bgi::setfillstyle(bgi::SOLID_FILL, 7);
  mouse.hide();
  bgi::bar(x, y, x + width, y + 10);
  bgi::setcolor(0);
  // Angles run counterclockwise from the right, so this arc is the dark upper left half and the
  // next the light lower right one.
  bgi::arc(x + 5, y + 5, 45, 225, 5);
  bgi::setcolor(15);
  bgi::arc(x + 5, y + 5, 225, 45, 5);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::setcolor(0);
  printAt(static_cast<int16_t>(x + 15), static_cast<int16_t>(y + 2), "%s", label ? label : "");
  mouse.show();
}

void CheckBox::selectDot() {
  mouse.hide();
  bgi::setfillstyle(bgi::SOLID_FILL, 8);
  bgi::setcolor(0);
  bgi::fillellipse(x + 5, y + 5, 3, 3);
  mouse.show();
  marked = 1;
}

void CheckBox::clearDot() {
  mouse.hide();
  bgi::setfillstyle(bgi::SOLID_FILL, 7);
  // fillellipse draws its rim in the current colour, so both colours must be 7, or the dot's black
  // rim would stay.
  bgi::setcolor(7);
  bgi::fillellipse(x + 5, y + 5, 3, 3);
  mouse.show();
  marked = 0;
}

int16_t CheckBox::isPointerOver() {
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  return (x <= px && px <= x + width && y <= py && py <= y + 10) ? 1 : 0;
}

}  // namespace uikit
