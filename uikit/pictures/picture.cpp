// SPDX-License-Identifier: MIT
#include "uikit/pictures/picture.h"

#include <cerrno>
#include <cstdio>

#include "machine/dos/file_access.h"
#include "machine/graphics/graphics.h"
#include "uikit/controls/image_word.h"
#include "uikit/pictures/image_buffer.h"
#include "uikit/platform/bios_utils.h"
#include "uikit/platform/mouse.h"

namespace uikit {

Picture::Picture() {
  x = 0;
  y = 0;
}

Picture::~Picture() {
  release();
}

void Picture::release() {
  freeImageBuffer(image);
}

void Picture::init(int16_t px, int16_t py) {
  release();
  x = px;
  y = py;
  shown = 0;
  clickCount = 0;
  lastClickTime = biosTicks();
}

int16_t Picture::capture(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  // The old image goes before the new one is requested, so a failed capture leaves the Picture
  // empty.
  release();
  // The 0xFFFF that imagesize gives for too large a rectangle survives the narrowing to 16 bits,
  // and newImageBuffer then refuses it.
  imageSize = static_cast<uint16_t>(bgi::imagesize(left, top, right, bottom));
  uint8_t* buffer = newImageBuffer(imageSize);
  if (!buffer) return 0;
  bgi::getimage(left, top, right, bottom, buffer);
  image = buffer;
  extentX = static_cast<int16_t>(right - left);
  extentY = static_cast<int16_t>(bottom - top);
  return 1;
}

// The file is taken only when it holds the whole image its header describes and that image fits a
// Picture; otherwise the Picture stays empty, as for a missing file.
void Picture::load(const char* name) {
  release();
  std::FILE* f = dos::openForReading(name);
  if (!f) return;
  uint8_t header[4];
  if (std::fread(header, 1, 4, f) == 4) {
    // The header words are width - 1 and height - 1. A word from 0x8000 up turns negative in the
    // cast and leaves the size at 0, for which newImageBuffer gives null.
    extentX = static_cast<int16_t>(wordAt(header));
    extentY = static_cast<int16_t>(wordAt(header + 2));
    imageSize = 0;
    if (extentX >= 0 && extentY >= 0)
      imageSize = static_cast<uint16_t>(bgi::imagesize(0, 0, extentX, extentY));
    uint8_t* buffer = newImageBuffer(imageSize);
    // The four header bytes are part of the image buffer, so the file is read again from its
    // start.
    if (buffer && std::fseek(f, 0, SEEK_SET) == 0 && std::fread(buffer, 1, imageSize, f) == imageSize)
      image = buffer;
    else
      freeImageBuffer(buffer);
  }
  std::fclose(f);
}

int16_t Picture::save(const char* name) {
  if (!image) return 1;
  const int error = dos::saveFile(name, image, imageSize);
  if (error == 0) return 1;
  errno = error;
  return 0;
}

void Picture::drawMode(int mode) {
  if (!image) return;
  mouse.hide();
  bgi::putimage(x, y, image, mode);
  mouse.show();
  shown = 1;
}

void Picture::draw() {
  drawMode(bgi::COPY_PUT);
}
void Picture::drawXor() {
  drawMode(bgi::XOR_PUT);
}
void Picture::drawOr() {
  drawMode(bgi::OR_PUT);
}
void Picture::drawAnd() {
  drawMode(bgi::AND_PUT);
}
void Picture::drawNot() {
  drawMode(bgi::NOT_PUT);
}

void Picture::erase() {
  if (shown != 1 || !image) return;
  mouse.hide();
  // A second XOR of the same image at the same place cancels the first and brings back what lay
  // under a drawXor.
  bgi::putimage(x, y, image, bgi::XOR_PUT);
  mouse.show();
  shown = 0;
}

void Picture::redrawAt(int16_t px, int16_t py) {
  // erase works at the stored position, so it has to run before x and y change.
  erase();
  x = px;
  y = py;
  draw();
}

void Picture::locate(int16_t px, int16_t py) {
  x = px;
  y = py;
}

int16_t Picture::isPointerInside() {
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  return (x < px && px < x + extentX && y < py && py < y + extentY) ? 1 : 0;
}

int16_t Picture::trackClick() {
  // Read before the wait for the release, so that a long hold does not make the lapse test at the
  // end drop the press just counted.
  uint32_t now = biosTicks();
  if (!isPointerInside()) return 0;
  if (mouse.leftPressed()) {
    // With the last press at tick 100, a press at 109 adds to the count and one at 110 starts
    // again at 1.
    if (lastClickTime + kDoubleClickTicks < now)
      clickCount = 1;
    else
      ++clickCount;
    lastClickTime = biosTicks();
    while (mouse.leftPressed()) {
    }
  }
  if (lastClickTime + kDoubleClickTicks < now) {
    lastClickTime = now;
    clickCount = 0;
  }
  return 1;
}

int16_t Picture::isClicked() {
  return (trackClick() == 1 && clickCount == 1) ? 1 : 0;
}

int16_t Picture::isDoubleClicked() {
  if (trackClick() == 1 && clickCount >= 2) {
    // With the count cleared, a third quick press counts as 1 and does not report another double
    // click.
    clickCount = 0;
    return 1;
  }
  return 0;
}

}  // namespace uikit
