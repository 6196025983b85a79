// SPDX-License-Identifier: MIT
#include "uikit/platform/mouse.h"

#include "machine/dos/interrupts.h"
#include "machine/dos/mouse_driver.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "uikit/platform/bios_utils.h"
#include "uikit/platform/screen.h"

namespace uikit {

// Keeps pointer, button and cursor state in one object and exchanges it with the mouse driver.
// Each request loads the shared register fields, makes the call and finds the answers in those
// same fields, so results must be read before another request overwrites them. Start-up leaves the
// cursor suppressed until enable is called. Position and button queries poll the driver afresh,
// while double-click detection makes no poll and relies on the count that left-button queries
// build up.
Mouse mouse;

namespace {

constexpr uint32_t kDoubleClickTicks = 10;

}  // namespace

int16_t Mouse::init() {
  if (dos::osmajor() < 2) return 0;
  regAX = regBX = regCX = regDX = 0;
  if (dos::osmajor() >= 3) {
    regAX = dos::kMouseReset;
    driverCall();
  } else if (dos::getvect(dos::kMouseVector) == nullptr) {
    regAX = 0;  // no driver behind the vector
  } else {
    regAX = dos::kMouseReset;
    driverCall();
  }
  visible = 0;
  pressCount = 0;
  pressTime = biosTicks();
  disabled = 0;
  // With visible already 0, the nested hide makes no driver call, so regAX still holds the reset
  // answer returned below; 0xFFFF becomes -1.
  disable();
  return static_cast<int16_t>(regAX);
}

void Mouse::driverCall() {
  driverCallWith(0, 0, nullptr);
}

void Mouse::driverCallWith(uint16_t si, uint16_t di, const uint16_t* esdx) {
  dos::MouseRegisters regs;
  regs.ax = regAX;
  regs.bx = regBX;
  regs.cx = regCX;
  regs.dx = regDX;
  regs.si = si;
  regs.di = di;
  regs.esdx = esdx;
  dos::int33(regs);
  regAX = regs.ax;
  regBX = regs.bx;
  regCX = regs.cx;
  regDX = regs.dx;
}

void Mouse::show() {
  // The driver counts hides against shows, so repeated calls are filtered here to keep its counter
  // in step with visible.
  if (visible != 0 || disabled != 0) return;
  regAX = dos::kMouseShowCursor;
  driverCall();
  visible = 1;
}

void Mouse::hide() {
  if (visible == 0) return;
  regAX = dos::kMouseHideCursor;
  driverCall();
  visible = 0;
}

void Mouse::disable() {
  hide();
  disabled = 1;
}

void Mouse::enable() {
  disabled = 0;
  show();
}

void Mouse::setShape(int16_t n) {
  // Shape 16 is the last, at index 15; asking for the current shape again skips the driver call.
  if (n < 1 || n > 16 || n == static_cast<int16_t>(shapeNumber)) return;
  const CursorShape& s = cursorShapes[n - 1];
  regAX = dos::kMouseSetShape;
  regBX = s.hotX;
  regCX = s.hotY;
  driverCallWith(0, 0, s.masks);
  shapeNumber = static_cast<uint16_t>(n);
}

int16_t Mouse::shape() {
  return static_cast<int16_t>(shapeNumber);
}

void Mouse::update() {
  regAX = dos::kMouseGetPosition;
  driverCall();
  buttons = regBX;
  x_ = static_cast<int16_t>(regCX);
  y_ = static_cast<int16_t>(regDX);
  // The driver reports columns 0-639 on the 320-wide screen.
  if (xHalving != 0 && bgi::getmaxx() == 319) x_ = static_cast<int16_t>(x_ / 2);
}

int16_t Mouse::leftPressed() {
  uint32_t now = biosTicks();
  update();
  // An exact match: left and right held together give 3, which counts as no press.
  if (buttons != 1) return 0;
  // A count below the sequence start means midnight has passed: that starts a new sequence too.
  if (now < pressTime || pressTime + kDoubleClickTicks < now) {
    pressCount = 1;
    pressTime = biosTicks();
  } else {
    ++pressCount;
  }
  return 1;
}

int16_t Mouse::rightPressed() {
  update();
  return buttons == 2 ? 1 : 0;
}

int16_t Mouse::x() {
  update();
  return x_;
}

int16_t Mouse::getX() {
  return x();
}

int16_t Mouse::y() {
  update();
  return y_;
}

int16_t Mouse::getY() {
  return y();
}

int16_t Mouse::doubleClicked() {
  if (pressCount != 2) return 0;
  // Clearing the count reports each pair once.
  pressCount = 0;
  pressTime = biosTicks();
  return 1;
}

void Mouse::hideWithin(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  regAX = dos::kMouseConditionalOff;
  regCX = static_cast<uint16_t>(left);
  regDX = static_cast<uint16_t>(top);
  driverCallWith(static_cast<uint16_t>(right), static_cast<uint16_t>(bottom), nullptr);
}

void Mouse::moveTo(int16_t px, int16_t py) {
  regAX = dos::kMouseSetPosition;
  regCX = static_cast<uint16_t>(px);
  regDX = static_cast<uint16_t>(py);
  driverCall();
}

void Mouse::setXRange(int16_t minimum, int16_t maximum) {
  regAX = dos::kMouseHorizontalRange;
  regCX = static_cast<uint16_t>(minimum);
  regDX = static_cast<uint16_t>(maximum);
  driverCall();
}

void Mouse::setYRange(int16_t minimum, int16_t maximum) {
  regAX = dos::kMouseVerticalRange;
  regCX = static_cast<uint16_t>(minimum);
  regDX = static_cast<uint16_t>(maximum);
  driverCall();
}

}  // namespace uikit
