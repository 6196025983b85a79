// SPDX-License-Identifier: MIT
#include "uikit/pictures/window.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/dos/file_access.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "uikit/controls/image_word.h"
#include "uikit/pictures/image_buffer.h"
#include "uikit/platform/mouse.h"

namespace uikit {

int16_t windowCount = 0;

namespace {

// An area can be saved when its image size is 1 to 32766 bytes and below the free memory.
bool saveable(unsigned size) {
  return size > 0 && size < 32767 && size < dos::coreleft();
}

}  // namespace

Window::Window() {}

Window::~Window() {
  freeImageBuffer(savedBackground);
  --windowCount;
}

void Window::init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t fill, int16_t titleText,
                  int16_t titleBar, const char* text) {
  x = px;
  y = py;
  width = w;
  height = h;
  fillColour = fill;
  titleColour = titleText;
  titleBarColour = titleBar;
  std::strncpy(title, text ? text : "", kTitleSize - 1);
  title[kTitleSize - 1] = '\0';
  closeBox.init(static_cast<int16_t>(px + 4), static_cast<int16_t>(py + 4), 15, 15, 7);
  ++windowCount;
}

uint32_t Window::areaSize() const {
  return bgi::imagesize(x, y, x + width, y + height);
}

// The title's first characters, as DOS keeps of a base name, then ".w". A title holding a path
// separator would name a file elsewhere and is not used.
bool Window::fileName(char (&name)[16]) const {
  if (std::strchr(title, '/') || std::strchr(title, '\\')) return false;
  std::snprintf(name, sizeof name, "%.*s.w", kFileBaseLength, title);
  return true;
}

void Window::drawFrame() {
  bgi::setfillstyle(bgi::SOLID_FILL, fillColour);
  bgi::bar(x, y, x + width, y + height);
  closeBox.drawInterleaved();
  bgi::setfillstyle(bgi::SOLID_FILL, titleBarColour);
  bgi::bar(x + 20, y + 4, x + width - 4, y + 19);
  bgi::setcolor(titleColour);
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
  bgi::outtextxy(x + width / 2 + 7, y + 13, title);
  bgi::setcolor(0);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, 1);
  bgi::rectangle(x, y, x + width, y + height);
  bgi::rectangle(x + 3, y + 3, x + width - 3, y + height - 3);
  bgi::setfillstyle(bgi::INTERLEAVE_FILL, 4);
  bgi::floodfill(x + 1, y + 1, 0);
}

void Window::draw() {
  mouse.hide();
  drawFrame();
  mouse.show();
}

void Window::open() {
  mouse.hide();
  freeImageBuffer(savedBackground);
  const uint32_t size = areaSize();
  if (saveable(size)) savedBackground = newImageBuffer(size);
  if (savedBackground) {
    bgi::getimage(x, y, x + width, y + height, savedBackground);
    drawFrame();
    mouse.show();
  } else {
    dos::putchar(7);
    draw();
  }
}

void Window::close() {
  mouse.hide();
  if (!savedBackground) loadBackground();
  if (savedBackground) {
    bgi::putimage(x, y, savedBackground, bgi::COPY_PUT);
    freeImageBuffer(savedBackground);
  }
  mouse.show();
}

int16_t Window::isOverCloseBox() {
  return closeBox.isPointerOver();
}

int16_t Window::isOverTitleBar() {
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  return (x + 20 <= px && px < x + width - 4 && y + 4 < py && py < y + 19) ? 1 : 0;
}

int16_t Window::isOverResizeCorner() {
  int16_t px = mouse.x();
  int16_t py = mouse.y();
  return (x + width - 4 <= px && px <= x + width && y + height - 4 <= py && py <= y + height) ? 1 : 0;
}

// The area leaves memory only once the file is written in full.
int16_t Window::saveBackground() {
  char name[16];
  if (!savedBackground || !fileName(name)) return 0;
  if (const int error = dos::saveFile(name, savedBackground, areaSize())) {
    errno = error;  // for the caller's message
    return 0;
  }
  freeImageBuffer(savedBackground);
  return 1;
}

// The file is taken only when it holds a whole image of the window's present area: a file written
// for another place or size (titles sharing a file) would otherwise be drawn beyond its buffer.
int16_t Window::loadBackground() {
  char name[16];
  if (!fileName(name)) return 0;
  std::FILE* f = dos::openForReading(name);
  if (!f) return 0;
  const uint32_t size = areaSize();
  uint8_t* buffer = newImageBuffer(saveable(size) ? size : 0);
  if (!buffer) {
    std::fclose(f);
    return 0;
  }
  const bool whole = std::fread(buffer, 1, size, f) == size;
  std::fclose(f);
  const int w = wordAt(buffer), h = wordAt(buffer + 2);
  if (!whole || w != width || h != height) {
    freeImageBuffer(buffer);
    return 0;
  }
  freeImageBuffer(savedBackground);
  savedBackground = buffer;
  return 1;
}

void Window::outline(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  bgi::rectangle(left, top, right, bottom);
}

void Window::drag() {
  int16_t a = mouse.x();
  int16_t b = mouse.y();
  int16_t c = x, d = y;
  mouse.hide();
  bgi::setlinestyle(bgi::DOTTED_LINE, 0, 1);
  bgi::setcolor(15);
  bgi::setwritemode(bgi::XOR_PUT);
  outline(c, d, static_cast<int16_t>(c + width), static_cast<int16_t>(d + height));
  while (mouse.leftPressed()) {
    int16_t px = mouse.x();
    int16_t py = mouse.y();
    if (px == a && py == b) continue;
    // Left, right, up, down in turn: each movement takes the outline off and draws it shifted.
    if (px != a) {
      outline(c, d, static_cast<int16_t>(c + width), static_cast<int16_t>(d + height));
      c = static_cast<int16_t>(c + (px - a));
      outline(c, d, static_cast<int16_t>(c + width), static_cast<int16_t>(d + height));
    }
    if (py != b) {
      outline(c, d, static_cast<int16_t>(c + width), static_cast<int16_t>(d + height));
      d = static_cast<int16_t>(d + (py - b));
      outline(c, d, static_cast<int16_t>(c + width), static_cast<int16_t>(d + height));
    }
    a = px;
    b = py;
  }
  outline(c, d, static_cast<int16_t>(c + width), static_cast<int16_t>(d + height));
  bgi::setwritemode(bgi::COPY_PUT);
  close();

  x = c;
  if (c < 1) x = 1;
  if (bgi::getmaxx() < x + width) x = static_cast<int16_t>(bgi::getmaxx() - width - 1);
  y = d;
  if (d < 1) y = 1;
  if (bgi::getmaxy() < y + height) y = static_cast<int16_t>(bgi::getmaxy() - height - 1);
  closeBox.moveTo(static_cast<int16_t>(x + 4), static_cast<int16_t>(y + 4));
  open();
  mouse.show();
}

void Window::resize() {
  int16_t a = mouse.x();
  int16_t b = mouse.y();
  mouse.hide();
  bgi::setlinestyle(bgi::DOTTED_LINE, 0, 1);
  bgi::setcolor(15);
  bgi::setwritemode(bgi::XOR_PUT);
  outline(x, y, a, b);
  mouse.setXRange(static_cast<int16_t>(x + bgi::textwidth(title) + 30), static_cast<int16_t>(bgi::getmaxx()));
  mouse.setYRange(static_cast<int16_t>(y + 25), static_cast<int16_t>(bgi::getmaxy()));
  while (mouse.leftPressed()) {
    int16_t px = mouse.x();
    int16_t py = mouse.y();
    if (px == a && py == b) continue;
    // The window cannot grow past what can be saved: the outline then stays where it is.
    if (!saveable(bgi::imagesize(x, y, px, py))) continue;
    outline(x, y, a, b);
    a = px;
    b = py;
    outline(x, y, a, b);
  }
  outline(x, y, a, b);
  bgi::setwritemode(bgi::COPY_PUT);
  close();
  width = static_cast<int16_t>(a - x);
  height = static_cast<int16_t>(b - y);
  open();
  mouse.setXRange(0, static_cast<int16_t>(bgi::getmaxx()));
  mouse.setYRange(0, static_cast<int16_t>(bgi::getmaxy()));
  mouse.show();
}

}  // namespace uikit
