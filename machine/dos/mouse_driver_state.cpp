// SPDX-License-Identifier: MIT
#include "machine/dos/mouse_driver_state.h"

#include <algorithm>

namespace dos {
namespace {

// The cursor after a reset: an arrow pointing up and to the left, hot spot at its tip.
// '#' black, 'o' white, '.' the screen shows through.
constexpr const char* kArrow[16] = {
    "#...............",  //
    "##..............",  //
    "#o#.............",  //
    "#oo#............",  //
    "#ooo#...........",  //
    "#oooo#..........",  //
    "#ooooo#.........",  //
    "#oooooo#........",  //
    "#ooooooo#.......",  //
    "#oooooooo#......",  //
    "#oooo#####......",  //
    "#oo#oo#.........",  //
    "#o#.#oo#........",  //
    "##..#oo#........",  //
    "#....#oo#.......",  //
    ".....####.......",  //
};

// A '.' sets only the screen mask bit, an 'o' only the cursor mask bit and a '#' neither. Column 0
// is the top bit, so the third row, "#o#" and then dots, gives screen mask 0x1FFF and cursor mask
// 0x4000.
void arrowMasks(uint16_t screenMask[16], uint16_t cursorMask[16]) {
  for (int row = 0; row < 16; ++row) {
    uint16_t screen = 0, cursor = 0;
    for (int col = 0; col < 16; ++col) {
      uint16_t bit = uint16_t(0x8000 >> col);
      char c = kArrow[row][col];
      if (c == '.') screen |= bit;
      if (c == 'o') cursor |= bit;
    }
    screenMask[row] = screen;
    cursorMask[row] = cursor;
  }
}

}  // namespace

// In text mode, where the size is 0, the ranges fall back to 640 by 200. A 320x200 screen is
// doubled to 0-639 across, which puts the cursor at 320, 100. The buttons are left as they are.
void MouseDriverState::reset(const MouseScreen& screen) {
  int width = screen.width > 0 ? screen.width : 640;
  int height = screen.height > 0 ? screen.height : 200;
  int driverWidth = screen.doubled() ? 2 * width : width;
  minX_ = 0;
  maxX_ = int16_t(driverWidth - 1);
  minY_ = 0;
  maxY_ = int16_t(height - 1);
  x_ = int16_t(driverWidth / 2);
  y_ = int16_t(height / 2);
  // Hidden, one show call away from 0.
  showCounter_ = -1;
  hotX_ = 0;
  hotY_ = 0;
  arrowMasks(screenMask_, cursorMask_);
  conditionalOff_ = false;
  ++generation_;
}

// std::clamp in setPosition needs its low bound not to exceed the high one, so swapped limits are
// put right here.
void MouseDriverState::order(int16_t& low, int16_t& high) {
  if (low > high) std::swap(low, high);
}

// Takes int so that a doubled pixel column is clamped before it is narrowed to 16 bits.
void MouseDriverState::setPosition(int x, int y) {
  int16_t nx = int16_t(std::clamp<int>(x, minX_, maxX_));
  int16_t ny = int16_t(std::clamp<int>(y, minY_, maxY_));
  if (nx != x_ || ny != y_) {
    x_ = nx;
    y_ = ny;
    ++generation_;
  }
  enterConditionalOff();
}

// Once the cursor enters the conditional-off area it is hidden like a function 2 call and stays
// hidden until the program shows it again; the area is then used up.
void MouseDriverState::enterConditionalOff() {
  if (!conditionalOff_) return;
  // All four edges belong to the area.
  if (x_ < offLeft_ || x_ > offRight_ || y_ < offTop_ || y_ > offBottom_) return;
  conditionalOff_ = false;
  // Stops at the lowest value, since wrapping round would turn a deeply hidden cursor's counter
  // positive.
  if (showCounter_ > INT16_MIN) --showCounter_;
  ++generation_;
}

void MouseDriverState::call(MouseRegisters& regs, const MouseScreen& screen) {
  switch (regs.ax) {
    case kMouseReset:
      reset(screen);
      regs.ax = 0xFFFF;
      regs.bx = kButtons;
      break;
    case kMouseShowCursor:
      // The counter never rises above 0, so surplus shows are not saved up, while two hides from 0
      // need two shows.
      if (showCounter_ < 0) ++showCounter_;
      conditionalOff_ = false;
      ++generation_;
      break;
    case kMouseHideCursor:
      if (showCounter_ > INT16_MIN) --showCounter_;
      ++generation_;
      break;
    case kMouseGetPosition:
      regs.bx = buttons_;
      regs.cx = uint16_t(x_);
      regs.dx = uint16_t(y_);
      break;
    case kMouseSetPosition:
      // The registers are read as signed: 0xFFFF means -1 and is clamped to the low end of the
      // range.
      setPosition(int16_t(regs.cx), int16_t(regs.dx));
      break;
    case kMouseHorizontalRange:
      minX_ = int16_t(regs.cx);
      maxX_ = int16_t(regs.dx);
      order(minX_, maxX_);
      // Pulls the cursor into the new range: at 600, a range of 100 to 300 moves it to 300.
      setPosition(x_, y_);
      break;
    case kMouseVerticalRange:
      minY_ = int16_t(regs.cx);
      maxY_ = int16_t(regs.dx);
      order(minY_, maxY_);
      setPosition(x_, y_);
      break;
    case kMouseSetShape:
      hotX_ = int16_t(regs.bx);
      hotY_ = int16_t(regs.cx);
      // Without a mask pointer the old shape stays and only the hot spot changes.
      if (regs.esdx != nullptr) {
        std::copy(regs.esdx, regs.esdx + 16, screenMask_);
        std::copy(regs.esdx + 16, regs.esdx + 32, cursorMask_);
      }
      ++generation_;
      break;
    case kMouseConditionalOff:
      offLeft_ = int16_t(regs.cx);
      offTop_ = int16_t(regs.dx);
      offRight_ = int16_t(regs.si);
      offBottom_ = int16_t(regs.di);
      order(offLeft_, offRight_);
      order(offTop_, offBottom_);
      conditionalOff_ = true;
      ++generation_;
      // The cursor may already be inside the area, in which case it is hidden now rather than at
      // its next move.
      enterConditionalOff();
      break;
    default:
      break;
  }
}

void MouseDriverState::pointerMoved(int x, int y, const MouseScreen& screen) {
  setPosition(screen.doubled() ? 2 * x : x, y);
}

void MouseDriverState::buttonsChanged(unsigned buttons) {
  // Keeps the low three button bits; generation_ stays put because buttons do not alter the
  // cursor's look or place.
  buttons_ = uint16_t(buttons & 7);
}

bool MouseDriverState::cursorShown() const {
  return showCounter_ == 0;
}

machine::host::CursorImage MouseDriverState::cursorImage(const MouseScreen& screen) const {
  machine::host::CursorImage image;
  image.shownByDriver = cursorShown();
  // In text mode the driver may count the cursor as shown, yet there is no picture to draw it on.
  image.visible = screen.width > 0 && image.shownByDriver;
  // Undoes the doubling of pointerMoved: driver columns 200 and 201 both give pixel 100.
  image.x = screen.doubled() ? x_ / 2 : x_;
  image.y = y_;
  image.hotX = hotX_;
  image.hotY = hotY_;
  std::copy(screenMask_, screenMask_ + 16, image.screenMask);
  std::copy(cursorMask_, cursorMask_ + 16, image.cursorMask);
  return image;
}

}  // namespace dos
