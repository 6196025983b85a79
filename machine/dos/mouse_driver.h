// SPDX-License-Identifier: MIT
/// \file
/// The mouse driver, entered like software interrupt 33h: the function number in AX, its arguments
/// in the other registers, results written back into them.
#pragma once

#include <cstdint>

namespace dos {

/// The registers of an int 33h call, in and out.
struct MouseRegisters {
  /// @{ AX holds the function number; each function reads and writes the others as the driver does.
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0;
  /// @}
  const uint16_t* esdx = nullptr;  ///< ES:DX: the 32 mask words of function 9
};

/// @{ Function numbers (AX).
constexpr uint16_t kMouseReset = 0;
constexpr uint16_t kMouseShowCursor = 1;
constexpr uint16_t kMouseHideCursor = 2;
constexpr uint16_t kMouseGetPosition = 3;
constexpr uint16_t kMouseSetPosition = 4;
constexpr uint16_t kMouseHorizontalRange = 7;
constexpr uint16_t kMouseVerticalRange = 8;
constexpr uint16_t kMouseSetShape = 9;
constexpr uint16_t kMouseConditionalOff = 16;
/// @}

/// Functions 0 (reset and status), 1 (show), 2 (hide), 3 (position and buttons), 4 (set position),
/// 7 and 8 (horizontal and vertical range), 9 (cursor shape), 16 (conditional off). In the 320x200
/// mode the driver's horizontal range is 0-639: screen column c reads as 2c.
void int33(MouseRegisters& regs);

}  // namespace dos
