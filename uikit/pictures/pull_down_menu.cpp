// SPDX-License-Identifier: MIT
#include "uikit/pictures/pull_down_menu.h"

#include <cstring>

#include "machine/graphics/graphics.h"
#include "uikit/pictures/image_buffer.h"
#include "uikit/platform/mouse.h"

namespace uikit {

PullDownMenu::PullDownMenu() {}

// A menu is closed before it goes away; should one still be open, its buffers are freed here.
PullDownMenu::~PullDownMenu() {
  freeImageBuffer(savedBackground);
  freeImageBuffer(highlightImage);
}

void PullDownMenu::init(int16_t px, int16_t py, int16_t n, const char (*itemTable)[kSlotSize]) {
  x = px;
  y = py;
  width = 100;
  height = static_cast<int16_t>(kItemHeight * n);
  count = n;
  std::memset(items, 0, sizeof items);
  for (int k = 1; k <= n && k < kSlots; ++k) {
    // Whole slots are copied, so the table needs slots 0 to n; the NUL set in the last byte leaves
    // 9 characters of an item.
    std::memcpy(items[k], itemTable[k], kSlotSize);
    items[k][kSlotSize - 1] = '\0';
  }
  selected = kNothing;
  open = 0;
  savedBackground = nullptr;
  highlightImage = nullptr;
}

bool PullDownMenu::insideBody(int16_t px, int16_t py) const {
  return x < px && px < x + width && y < py && py < y + height;
}

// Draws the menu, then follows the pointer until the left button comes up; the place of the
// release decides the result. The menu stays on the screen until close.
int16_t PullDownMenu::run() {
  open = 1;
  // A run not followed by close would otherwise lose the buffers of the earlier run.
  freeImageBuffer(highlightImage);
  freeImageBuffer(savedBackground);

  // The highlight block is drawn on the hidden page so the displayed one is not touched.
  bgi::setactivepage(1);
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  // These 99 by 14 pixels fill one 15-pixel row inside the frame. XOR with colour 15 swaps the
  // item's white ground and black text, and a second XOR swaps them back.
  bgi::bar(10, 10, 108, 23);
  highlightImage = newImageBuffer(bgi::imagesize(10, 10, 108, 23));
  if (highlightImage) bgi::getimage(10, 10, 108, 23, highlightImage);
  bgi::setactivepage(0);

  mouse.hide();
  // The 10 extra pixels take in the shadow: with x = 50 the body ends at 150 and the saved area at
  // 160.
  const int right = x + width + 10, bottom = y + height + 10;
  savedBackground = newImageBuffer(bgi::imagesize(x, y, right, bottom));
  if (savedBackground) bgi::getimage(x, y, right, bottom, savedBackground);

  bgi::setfillstyle(bgi::SOLID_FILL, 8);
  bgi::waitForRetrace();
  bgi::bar(x + 10, y + 10, right, bottom);
  bgi::setfillstyle(bgi::SOLID_FILL, 15);
  bgi::bar(x, y, x + width, y + height);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, 1);
  bgi::setcolor(0);
  bgi::rectangle(x, y, x + width, y + height);
  bgi::setcolor(0);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  for (int k = 1; k <= count && k < kSlots; ++k)
    bgi::outtextxy(x + 5, y + kItemHeight * (k - 1) + 4, items[k]);
  highlightX = 0;
  highlightY = 0;
  // Until a first highlight is drawn there is none to take off, and an XOR at (0, 0) would mark
  // the screen.
  bool highlightShown = false;
  mouse.show();

  while (mouse.leftPressed()) {
    int16_t px = mouse.x();
    int16_t py = mouse.y();
    // The button may have come up while the position was read; such a position no longer moves the
    // highlight.
    if (!mouse.leftPressed()) break;
    if (!insideBody(px, py)) continue;
    for (int16_t k = 1; k <= 10; ++k) {
      // With y = 20, a py of 40 lies in item 2 (between 35 and 50), while 35 itself matches no
      // item and keeps the last one. The test on selected prevents a new XOR on each pass, which
      // would make the highlight blink.
      if (y + kItemHeight * (k - 1) < py && py < y + kItemHeight * k && selected != k) {
        mouse.hide();
        if (highlightImage) {
          if (highlightShown) bgi::putimage(highlightX, highlightY, highlightImage, bgi::XOR_PUT);
          bgi::putimage(x + 1, y + kItemHeight * (k - 1) + 1, highlightImage, bgi::XOR_PUT);
          highlightShown = true;
        }
        highlightX = static_cast<int16_t>(x + 1);
        highlightY = static_cast<int16_t>(y + kItemHeight * (k - 1) + 1);
        selected = k;
        mouse.show();
      }
    }
  }

  int16_t px = mouse.x();
  int16_t py = mouse.y();
  // selected is kept after a release outside the body, so getSelected can still give an item when
  // run returns 11.
  return insideBody(px, py) ? selected : kNothing;
}

void PullDownMenu::close() {
  open = 0;
  mouse.hide();
  bgi::waitForRetrace();
  if (savedBackground) bgi::putimage(x, y, savedBackground, bgi::COPY_PUT);
  freeImageBuffer(savedBackground);
  freeImageBuffer(highlightImage);
  selected = kNothing;
  mouse.show();
}

}  // namespace uikit
