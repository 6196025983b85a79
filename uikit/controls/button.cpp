// SPDX-License-Identifier: MIT
#include "uikit/controls/button.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "machine/dos/data_files.h"
#include "uikit/controls/image_word.h"
#include "uikit/controls/press_test.h"
#include "uikit/platform/mouse.h"

namespace uikit {

namespace {

constexpr int kMaxPictureSide = 20;

// What both looks start with, with the cursor hidden: the face cleared in light grey to `shift`
// pixels past the up look's inner edges, and the label or picture moved `shift` pixels right and
// down.
void drawFace(const Button& button, int shift) {
  const int x = button.x, y = button.y;
  const int r = x + button.width - 1;
  const int b = y + button.height - 1;
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  bgi::setwritemode(bgi::COPY_PUT);
  bgi::setfillstyle(bgi::SOLID_FILL, 7);
  mouse.hide();
  bgi::bar(x + 2, y + 2, r - 2 + shift, b - 2 + shift);
  if (button.hasPicture == 0) {
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
    bgi::setcolor(0);
    bgi::outtextxy(x + button.width - button.width / 2 + shift, y + button.height - button.height / 2 + shift,
                   button.label);
  } else if (button.picture != nullptr) {
    bgi::putimage(x + 2 + shift, y + 2 + shift, button.picture, bgi::COPY_PUT);
  }
}

}  // namespace

Button::~Button() {
  delete[] picture;
}

void Button::init(int16_t px, int16_t py, const char* text, int16_t withPicture) {
  bgi::getviewsettings(&viewport);
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  setPosition(px, py);
  hasPicture = withPicture;
  if (hasPicture != 0) {
    width = 24;
    height = bgi::getmaxx() == 639 ? 24 : 20;
    loadPicture(text);
  } else {
    std::strncpy(label, text, sizeof label - 1);
    label[sizeof label - 1] = '\0';
    width = static_cast<int16_t>(bgi::textwidth(label) + 10);
    height = static_cast<int16_t>(bgi::textheight("H") + 12);
  }
}

void Button::loadPicture(const char* name) {
  delete[] picture;
  picture = nullptr;
  const std::string fileName = std::string(name) + ".btn";
  std::FILE* file = dos::openDataFile(fileName.c_str());
  if (file == nullptr) return;
  const unsigned size = bgi::imagesize(0, 0, kMaxPictureSide - 1, kMaxPictureSide - 1);
  uint8_t* buffer = new uint8_t[size]();  // zero-filled: nothing unread is ever drawn
  const size_t got = std::fread(buffer, 1, size, file);
  std::fclose(file);
  // A smaller picture leaves the file short of the buffer; it must still hold all its own rows,
  // and a picture larger than the face is refused.
  bool usable = got >= 4;
  if (usable) {
    const int w = wordAt(buffer) + 1;
    const int h = wordAt(buffer + 2) + 1;
    usable = w <= kMaxPictureSide && h <= kMaxPictureSide && got >= bgi::imagesize(0, 0, w - 1, h - 1);
  }
  if (usable) {
    picture = buffer;
  } else {
    delete[] buffer;
  }
}

void Button::drawUp() {
  const int r = x + width - 1;
  const int b = y + height - 1;
  drawFace(*this, 0);
  bgi::setcolor(15);
  bgi::line(x, y, r, y);
  bgi::line(x, y, x, b);
  bgi::line(x, b, x + 1, b - 1);
  bgi::line(x + 1, b - 1, x + 1, y + 1);
  bgi::line(x + 1, y + 1, r, y + 1);
  bgi::line(r, y + 1, r, y);
  bgi::setcolor(8);
  bgi::line(x, b, r, b);
  bgi::line(r, b, r, y);
  bgi::line(r, y, r - 1, y + 1);
  bgi::line(r - 1, y + 1, r - 1, b - 1);
  bgi::line(r - 1, b - 1, x + 1, b - 1);
  bgi::line(x + 2, b - 1, x, b);
  mouse.show();
}

void Button::drawDown() {
  const int r = x + width - 1;
  const int b = y + height - 1;
  // One column and one row more than the up look clears, taking its inner dark edges away.
  drawFace(*this, 1);
  bgi::setcolor(0);
  bgi::line(x, y, r, y);
  bgi::setcolor(8);
  bgi::line(x + 1, y + 1, r, y + 1);
  bgi::setcolor(0);
  bgi::line(x, y + 1, x, b);
  bgi::setcolor(8);
  bgi::line(x + 1, y + 1, x + 1, b);
  bgi::line(x + 1, b, r, b);
  bgi::line(r, y + 1, r, b);
  mouse.show();
}

int16_t Button::isPointerOver() {
  const int16_t px = mouse.x();
  const int16_t py = mouse.y();
  return (px >= x && px <= x + width - 2 && py >= y && py <= y + height - 2) ? 1 : 0;
}

int16_t Button::isClicked() {
  return pressTest(*this);
}

}  // namespace uikit
