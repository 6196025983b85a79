// SPDX-License-Identifier: MIT
/// \file
/// Graphics start-up (one call per screen mode, which also resets the mouse), the whole-screen clear
/// and the small screen services beside them.
#pragma once

#include <cstdint>

namespace uikit {

/// Set to 1 by every start-up and never cleared; Mouse::update halves the pointer column when it is
/// set and the screen is 320 pixels wide.
extern int16_t xHalving;

/// Graphics start-up: each call enters its mode and resets the mouse.
class Screen {
 public:
  Screen() {}
  ~Screen() {}  ///< leaves the graphics mode as it is: programs call closegraph themselves

  int16_t initVgaHigh();    ///< 640x480, 16 colours
  int16_t initVgaMedium();  ///< 640x350, 16 colours
  int16_t initVgaLow();     ///< 640x200, 16 colours
  int16_t initVga256();     ///< 320x200, 256 colours

  /// Fills the whole screen with the colour, mouse cursor hidden meanwhile.
  void clear(int16_t colour);
};

/// Detect routine of the 256-colour driver: 0 says the hardware is there and mode 0 is to be used.
int16_t detectVga256();

/// Seeds the run time's random generator with the current time in seconds.
void randomize();
/// 0 ... n - 1 from the run time's generator: rand() * n / 32768 in 32-bit arithmetic.
uint16_t randomBelow(uint16_t n);

/// The current BIOS video mode byte.
uint8_t videoMode();

}  // namespace uikit
