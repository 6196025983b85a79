// SPDX-License-Identifier: MIT
#include "uikit/controls/icon_button.h"

#include <cstdio>
#include <string>

#include "machine/dos/data_files.h"
#include "uikit/controls/image_word.h"
#include "uikit/controls/press_test.h"
#include "uikit/platform/mouse.h"

namespace uikit {

namespace {

bool wideMode() {
  return bgi::getmaxx() == 639;
}

}  // namespace

IconButton::~IconButton() {
  delete[] image;
}

void IconButton::init(int16_t px, int16_t py, const char* name) {
  x = px;
  y = py;
  const bool wide = wideMode();
  const int iconWidth = wide ? 32 : 20;
  const int iconHeight = wide ? 32 : 16;
  const unsigned size = bgi::imagesize(0, 0, iconWidth - 1, iconHeight - 1);
  delete[] image;
  image = new uint8_t[size]();  // zero-filled: nothing unread is ever drawn
  const std::string fileName = std::string(name) + ".icn";
  bool usable = false;
  if (std::FILE* file = dos::openDataFile(fileName.c_str())) {
    uint8_t leadingWord[2];
    // The 640-wide layout starts with a word that multi-frame files use for their frame count.
    const bool skipped = !wide || std::fread(leadingWord, 1, sizeof leadingWord, file) == sizeof leadingWord;
    usable = skipped && std::fread(image, 1, size, file) == size;
    std::fclose(file);
  }
  // Only a whole icon of the mode's size is kept; anything else leaves the button without a picture.
  if (!usable || wordAt(image) != iconWidth - 1 || wordAt(image + 2) != iconHeight - 1) {
    delete[] image;
    image = nullptr;
  }
  selected = 0;
}

void IconButton::draw() {
  bgi::setcolor(0);
  bgi::waitForRetrace();
  mouse.hide();
  if (wideMode()) {
    bgi::rectangle(x - 1, y - 1, x + 32, y + 32);
  } else {
    bgi::rectangle(x - 1, y - 1, x + 20, y + 16);
  }
  if (image != nullptr) bgi::putimage(x, y, image, bgi::COPY_PUT);
  selected = 0;
  mouse.show();
}

void IconButton::select() {
  bgi::waitForRetrace();
  mouse.hide();
  if (image != nullptr) bgi::putimage(x, y, image, bgi::NOT_PUT);
  selected = 1;
  mouse.show();
}

int16_t IconButton::isPointerOver() {
  const bool wide = wideMode();
  const int16_t px = mouse.x();
  const int16_t py = mouse.y();
  const int right = wide ? x + 31 : x + 20;
  const int bottom = wide ? y + 31 : y + 15;
  return (px >= x - 2 && px <= right && py >= y - 2 && py <= bottom) ? 1 : 0;
}

int16_t IconButton::isClicked() {
  return pressTest(*this);
}

int16_t IconButton::isSelected() {
  return selected;
}

}  // namespace uikit
