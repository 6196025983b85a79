// SPDX-License-Identifier: MIT
#include "uikit/pictures/dialog.h"

#include <cstring>

#include "machine/dos/keyboard.h"
#include "machine/graphics/graphics.h"
#include "uikit/pictures/image_buffer.h"
#include "uikit/platform/mouse.h"

namespace uikit {

namespace {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
}  // namespace

Dialog::Dialog() {}

Dialog::~Dialog() {
  freeImageBuffer(savedBackground);
}

// Each init clears the last answer, and run depends on that: its loop turns only while result is
// kUnanswered, so a second run without init returns the earlier answer at once.
void Dialog::init(int16_t px, int16_t py, const char* text) {
  frame.init(px, py, 200, 60, 0, 0);
  // strncpy adds no NUL when the text fills all 89 bytes, so the next line sets the last byte.
  std::strncpy(message, text ? text : "", kMessageSize - 1);
  message[kMessageSize - 1] = '\0';
  okButton.init(static_cast<int16_t>(px + 20), static_cast<int16_t>(py + 30), "  OK  ", 0);
  cancelButton.init(static_cast<int16_t>(px + 120), static_cast<int16_t>(py + 30), "CANCEL", 0);
  freeImageBuffer(savedBackground);
  result = kUnanswered;
  x = px;
  y = py;
}

int16_t Dialog::run() {
  // The cursor goes first, otherwise getimage would store it as part of the background.
  mouse.hide();
  freeImageBuffer(savedBackground);
  savedBackground = newImageBuffer(bgi::imagesize(x, y, x + 200, y + 60));
  // Without a buffer the box still runs, but the screen it covered is not put back.
  if (savedBackground) bgi::getimage(x, y, x + 200, y + 60, savedBackground);
  bgi::setfillstyle(bgi::SOLID_FILL, 7);
  bgi::bar(x, y, x + 200, y + 60);
  frame.draw();
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::setcolor(0);
  bgi::outtextxy(x + 100, y + 15, message);
  okButton.drawUp();
  cancelButton.drawUp();

  while (result == kUnanswered) {
    if (mouse.leftPressed()) {
      if (okButton.isPointerOver()) {
        okButton.drawDown();
        // Waiting for the release keeps the caller from seeing this same press as one of its own.
        while (mouse.leftPressed()) {
        }
        okButton.drawUp();
        result = 1;
      } else if (cancelButton.isPointerOver()) {
        // Only when the press was not on OK: an OK press released over CANCEL still answers OK.
        cancelButton.drawDown();
        while (mouse.leftPressed()) {
        }
        cancelButton.drawUp();
        result = 0;
      }
    }
    // The keyboard is polled after the mouse in the same pass, so an Enter or Esc already waiting
    // when the button comes up replaces the mouse's answer.
    if (dos::kbhit()) {
      int key = dos::getch();
      if (key == 0)
        dos::getch();  // an extended key: its scan code is part of the same key and is dropped too
      else if (key == kEnter)
        result = 1;
      else if (key == kEscape)
        result = 0;
    }
  }

  if (savedBackground) bgi::putimage(x, y, savedBackground, bgi::COPY_PUT);
  freeImageBuffer(savedBackground);
  mouse.show();
  return result;
}

}  // namespace uikit
