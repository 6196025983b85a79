// SPDX-License-Identifier: MIT
// The mouse driver's own state and its int 33h functions: position in driver units, ranges, the
// show counter, cursor masks and hot spot, the conditional-off area and the buttons.
#pragma once

#include <cstdint>

#include "machine/dos/mouse_driver.h"
#include "machine/host/host.h"

namespace dos {

// The screen mode as the driver sees it. In the 320-wide mode the driver's horizontal unit is half a
// pixel, so its range is 0-639 as on the 640-wide screens.
struct MouseScreen {
  int width = 0;  // 0 in text mode
  int height = 0;
  bool doubled() const { return width == 320; }
};

class MouseDriverState {
 public:
  static constexpr uint16_t kButtons = 3;

  // The driver's state after function 0 in the given mode.
  void reset(const MouseScreen& screen);
  // Runs one driver function; unknown functions change nothing.
  void call(MouseRegisters& regs, const MouseScreen& screen);

  // Input from the host.
  void pointerMoved(int x, int y, const MouseScreen& screen);  // screen pixels
  void buttonsChanged(unsigned buttons);

  int16_t x() const { return x_; }  // driver units
  int16_t y() const { return y_; }
  uint16_t buttons() const { return buttons_; }
  // Shown: the counter is 0 (entering the conditional-off area counts as a hide).
  bool cursorShown() const;
  // The cursor as the host draws it, in screen pixels of the mode.
  machine::host::CursorImage cursorImage(const MouseScreen& screen) const;
  // Changes whenever the cursor's look or place may have changed.
  uint64_t generation() const { return generation_; }

 private:
  void setPosition(int x, int y);
  static void order(int16_t& low, int16_t& high);
  void enterConditionalOff();

  int16_t x_ = 0, y_ = 0;
  int16_t minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  int16_t showCounter_ = -1;
  int16_t hotX_ = 0, hotY_ = 0;
  uint16_t screenMask_[16] = {};
  uint16_t cursorMask_[16] = {};
  bool conditionalOff_ = false;
  int16_t offLeft_ = 0, offTop_ = 0, offRight_ = 0, offBottom_ = 0;
  uint16_t buttons_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace dos
