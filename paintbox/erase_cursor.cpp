// SPDX-License-Identifier: MIT
#include "paintbox/erase_cursor.h"

#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

// In the viewport and line style in force; the program keeps the style solid and thin between actions.
void EraseCursor::drawOutline() {
  bgi::setcolor(bgi::WHITE);
  bgi::setwritemode(bgi::XOR_PUT);
  mouse.hide();
  bgi::rectangle(x - size, y - size, x, y);
  mouse.show();
  bgi::setwritemode(bgi::COPY_PUT);
}

void EraseCursor::show() {
  drawOutline();
  visible = 1;
}

void EraseCursor::hide() {
  drawOutline();
  visible = 0;
}

void EraseCursor::moveTo(int16_t px, int16_t py) {
  x = px;
  y = py;
}

}  // namespace paintbox
