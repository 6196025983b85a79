// SPDX-License-Identifier: MIT
// A small program on the SDL host for the end-to-end tests: it sets a graphics mode, draws a known
// page, and reports on standard output where the mouse driver says the pointer is and which keys
// arrive. "sdl_probe 640" uses the 640x480 16-colour mode, "sdl_probe 320" the 320x200 256-colour
// mode. A second argument "cursor" shows the driver's cursor; "range" shows it and keeps the pointer
// within columns 340-600 and rows 20-200 (in the black top-right quarter). Esc ends it with status 0; a beep
// sounds at F2.
//
// The page: the top-left quarter in colour 4 (red), the bottom-right quarter in colour 14
// (yellow), the rest black.
#include <cstring>

#include "machine/dos/bios.h"
#include "machine/dos/keyboard.h"
#include "machine/dos/mouse_driver.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "machine/launch/run_in_window.h"

namespace {

bool lowResolution = false;
bool showCursor = false;
bool confine = false;

int detectVga256() {
  return 0;
}

void startGraphics() {
  int driver, mode = 0;
  if (lowResolution) {
    driver = bgi::installuserdriver("VGA256", detectVga256);
    bgi::registerbgidriver(&bgi::VGA256_driver);
  } else {
    driver = bgi::VGA;
    mode = bgi::VGAHI;
    bgi::registerbgidriver(&bgi::EGAVGA_driver);
  }
  bgi::initgraph(&driver, &mode, "");
}

void drawPage() {
  const int w = bgi::getmaxx() + 1, h = bgi::getmaxy() + 1;
  bgi::setbkcolor(bgi::BLACK);
  bgi::cleardevice();
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
  bgi::bar(0, 0, w / 2 - 1, h / 2 - 1);
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::YELLOW);
  bgi::bar(w / 2, h / 2, w - 1, h - 1);
}

int probe() {
  startGraphics();
  drawPage();
  dos::MouseRegisters regs;
  regs.ax = dos::kMouseReset;
  dos::int33(regs);
  if (regs.ax == 0) {
    dos::printf("no mouse\n");
    return 1;
  }
  if (confine) {
    regs = {};
    regs.ax = dos::kMouseHorizontalRange, regs.cx = 340, regs.dx = 600;
    dos::int33(regs);
    regs = {};
    regs.ax = dos::kMouseVerticalRange, regs.cx = 20, regs.dx = 200;
    dos::int33(regs);
  }
  if (showCursor) {
    regs = {};
    regs.ax = dos::kMouseShowCursor;
    dos::int33(regs);
  }
  dos::printf("ready %dx%d\n", bgi::getmaxx() + 1, bgi::getmaxy() + 1);
  // The BIOS clock as the program reads it: ticks since local midnight.
  const uint16_t low = dos::peek(dos::kBiosSegment, dos::kBiosTickCount);
  const uint16_t high = dos::peek(dos::kBiosSegment, dos::kBiosTickCount + 2);
  dos::printf("clock %u\n", unsigned(high) << 16 | low);

  // The polling loop of a program at rest: nothing but status calls until something changes.
  int lastX = -1, lastY = -1, lastButtons = -1;
  for (;;) {
    regs = {};
    regs.ax = dos::kMouseGetPosition;
    dos::int33(regs);
    if (regs.cx != lastX || regs.dx != lastY || regs.bx != lastButtons) {
      lastX = regs.cx, lastY = regs.dx, lastButtons = regs.bx;
      dos::printf("mouse %d %d %d\n", lastX, lastY, lastButtons);
    }
    if (dos::kbhit()) {
      const int c = dos::getch();
      if (c == 0) {
        const int scan = dos::getch();
        dos::printf("key 0 %d\n", scan);
        if (scan == 60) {
          dos::sound(880);
          dos::delay(100);
          dos::nosound();
        }
      } else {
        dos::printf("key %d\n", c);
      }
      if (c == 27) break;
    }
  }
  bgi::closegraph();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  lowResolution = argc > 1 && std::strcmp(argv[1], "320") == 0;
  confine = argc > 2 && std::strcmp(argv[2], "range") == 0;
  showCursor = confine || (argc > 2 && std::strcmp(argv[2], "cursor") == 0);
  return machine::launch::runInWindow("sdl_probe", probe);
}
