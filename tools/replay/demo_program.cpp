// SPDX-License-Identifier: MIT
#include "tools/replay/demo_program.h"

#include "machine/dos/bios.h"
#include "machine/dos/keyboard.h"
#include "machine/dos/mouse_driver.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"

namespace replay {
namespace {

void fillSquare(int left, int top, int colour) {
  bgi::setfillstyle(bgi::SOLID_FILL, colour);
  // bar() includes both corners, so adding 9 gives 10x10 pixels: 30 to 39 across for the F1
  // square.
  bgi::bar(left, top, left + 9, top + 9);
}

}  // namespace

int demoMain() {
  int driver = bgi::VGA, mode = bgi::VGAHI;
  bgi::initgraph(&driver, &mode, "");
  bgi::setcolor(bgi::WHITE);
  bgi::rectangle(0, 0, bgi::getmaxx(), bgi::getmaxy());

  dos::MouseRegisters regs;
  regs.ax = dos::kMouseReset;
  dos::int33(regs);
  // The reset answers in ax: 0 means no mouse driver.
  if (regs.ax == 0) {
    bgi::closegraph();
    dos::printf("no mouse\n");
    return 1;
  }
  regs = {};
  regs.ax = dos::kMouseShowCursor;
  dos::int33(regs);

  bool shiftShown = false;
  for (;;) {
    // Asked first, since getch() would wait and hold up the shift and mouse checks below.
    if (dos::kbhit()) {
      int c = dos::getch();
      // An extended key arrives as 0 and then its scan code; 59 is F1.
      if (c == 0) {
        if (dos::getch() == 59) fillSquare(30, 10, bgi::BLUE);
      } else if (c == 'q') {
        dos::exit(3);
      } else if (c == 'x') {
        bgi::closegraph();
        return 4;
      } else if (c == 'd') {
        dos::delay(1000);
      } else if (c == 's') {
        dos::sound(440);
        dos::delay(100);
        dos::nosound();
      } else {
        dos::putchar(c);
      }
    }
    // Bits 0 and 1 are the right and left Shift keys.
    bool shift = (dos::peekb(dos::kBiosSegment, dos::kBiosShiftFlags) & 0x03) != 0;
    // Drawn on a change only, so a held key does not repaint the square on every pass.
    if (shift != shiftShown) {
      shiftShown = shift;
      fillSquare(10, 10, shift ? bgi::GREEN : bgi::BLACK);
    }
    regs = {};
    regs.ax = dos::kMouseGetPosition;
    dos::int33(regs);
    if (regs.bx & 1) bgi::putpixel(regs.cx, regs.dx, bgi::YELLOW);
    // Comes second, so with both buttons down light red wins.
    if (regs.bx & 2) bgi::putpixel(regs.cx, regs.dx, bgi::LIGHTRED);
  }
}

}  // namespace replay
