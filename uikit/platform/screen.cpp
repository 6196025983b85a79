// SPDX-License-Identifier: MIT
#include "uikit/platform/screen.h"

#include "machine/dos/bios.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace uikit {

// Starts a graphics mode and then the mouse, and offers clearing, random numbers and the video
// mode byte. The mouse comes up with its cursor suppressed, so a program must enable it after
// start-up.
int16_t xHalving = 0;

namespace {

// The library takes the detect routine with an int result.
int detectVga256Entry() {
  return detectVga256();
}

int16_t startEgaVga(int mode) {
  bgi::registerbgidriver(&bgi::EGAVGA_driver);
  int driver = bgi::VGA;
  bgi::initgraph(&driver, &mode, "");
  xHalving = 1;
  mouse.init();
  return 1;
}

}  // namespace

int16_t Screen::initVgaHigh() {
  return startEgaVga(bgi::VGAHI);
}

int16_t Screen::initVgaMedium() {
  return startEgaVga(bgi::VGAMED);
}

int16_t Screen::initVgaLow() {
  return startEgaVga(bgi::VGALO);
}

int16_t Screen::initVga256() {
  int driver = bgi::installuserdriver("VGA256", detectVga256Entry);
  bgi::registerbgidriver(&bgi::VGA256_driver);
  int mode = 0;
  bgi::initgraph(&driver, &mode, "");
  xHalving = 1;
  mouse.init();
  return 1;
}

void Screen::clear(int16_t colour) {
  bgi::setfillstyle(bgi::SOLID_FILL, colour);
  // Hidden first, since the driver would otherwise later restore the old pixels saved beneath the
  // cursor onto the fresh fill.
  mouse.hide();
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
  mouse.show();
}

int16_t detectVga256() {
  return 0;
}

void randomize() {
  dos::srand(static_cast<unsigned>(dos::time(nullptr)));
}

uint16_t randomBelow(uint16_t n) {
  // Scales rather than taking a remainder: rand 16384 with n 100 gives 50. The largest product,
  // 32767 * 65535, still fits in 32 signed bits, and n 0 gives 0.
  return static_cast<uint16_t>(static_cast<int32_t>(dos::rand()) * n / (dos::kRandMax + 1));
}

uint8_t videoMode() {
  return dos::peekb(dos::kBiosSegment, dos::kBiosVideoMode);
}

}  // namespace uikit
