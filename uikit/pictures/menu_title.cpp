// SPDX-License-Identifier: MIT
#include "uikit/pictures/menu_title.h"

#include <cstring>

#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace uikit {

void MenuTitle::init(int16_t px, int16_t py, int16_t text, int16_t fill, int16_t highlightText,
                     int16_t highlightFill, const char* label) {
  x = px;
  y = py;
  textColour = text;
  fillColour = fill;
  highlightTextColour = highlightText;
  highlightFillColour = highlightFill;
  std::strncpy(title, label ? label : "", kTitleSize - 1);
  title[kTitleSize - 1] = '\0';
  state = 1;
  draw();
}

// Leaves four pixels of margin on each side of the text: a title 40 pixels wide at x = 10 ends at
// 58. The width follows the current text style, so a change of style moves this edge.
int16_t MenuTitle::right() const {
  return static_cast<int16_t>(x + bgi::textwidth(title) + 8);
}

// Returns with the cursor still hidden; draw and highlight set the state and then show it again.
void MenuTitle::drawLook(int16_t fill, int16_t text) {
  bgi::setfillstyle(bgi::SOLID_FILL, fill);
  bgi::waitForRetrace();
  mouse.hide();
  bgi::bar(x, y, right(), y + 10);
  bgi::setcolor(text);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::outtextxy(x + 4, y + 2, title);
}

void MenuTitle::draw() {
  drawLook(fillColour, textColour);
  state = 1;
  mouse.show();
}

void MenuTitle::highlight() {
  drawLook(highlightFillColour, highlightTextColour);
  state = 0;
  mouse.show();
}

int16_t MenuTitle::isPointerOver() {
  mouse.update();
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  // bar paints both of its corners, so the edges count as inside here.
  return (x <= px && px <= right() && y <= py && py <= y + 10) ? 1 : 0;
}

}  // namespace uikit
