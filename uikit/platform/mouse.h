// SPDX-License-Identifier: MIT
/// \file
/// The mouse, reached through the driver's int 33h functions. There is one Mouse object, the global
/// `mouse`; it starts with every field zero and has no constructor.
#pragma once

#include <cstdint>

namespace uikit {

/// A 16x16 cursor as the driver takes it: 32 mask words, the screen mask (ANDed into the screen)
/// rows 0-15 and then the cursor mask (XORed) rows 0-15, bit 15 the leftmost pixel; then the hot spot.
struct CursorShape {
  uint16_t masks[32];  ///< the screen mask rows 0-15, then the cursor mask rows 0-15
  uint16_t hotX;       ///< hot spot column
  uint16_t hotY;       ///< hot spot row
};

/// Shapes 1 to 16 at indexes 0 to 15.
extern const CursorShape cursorShapes[16];

/// The mouse driver's pointer, buttons and cursor; the one object is the global `mouse`.
class Mouse {
 public:
  int16_t init();            ///< resets the driver: -1 when a driver answers, 0 when none
  void driverCall();         ///< int 33h with regAX-regDX, the returned registers stored back
  void show();               ///< idempotent, suppressed while disabled
  void hide();               ///< idempotent
  void disable();            ///< hide, and show does nothing until enable
  void enable();             ///< show works again, and shows the cursor
  void setShape(int16_t n);  ///< 1-16; other numbers do nothing
  int16_t shape();           ///< the shape number set last, 0 before any
  void update();             ///< polls position and buttons
  int16_t leftPressed();     ///< left button alone down, with press counting
  int16_t rightPressed();    ///< right button alone down
  /// @{ Polls, then the pointer's column in screen pixels (two names for one operation).
  int16_t x();
  int16_t getX();
  /// @}
  /// @{ Polls, then the pointer's row (two names for one operation).
  int16_t y();
  int16_t getY();
  /// @}
  /// 1 when two left-button polls fell within 10 ticks of each other; the count then restarts.
  int16_t doubleClicked();
  /// The cursor goes hidden once it enters the rectangle, until the next show (driver function 16).
  void hideWithin(int16_t left, int16_t top, int16_t right, int16_t bottom);
  void moveTo(int16_t px, int16_t py);               ///< puts the pointer there
  void setXRange(int16_t minimum, int16_t maximum);  ///< confines the pointer's column
  void setYRange(int16_t minimum, int16_t maximum);  ///< confines the pointer's row

  uint16_t visible;      ///< 1 while the cursor is shown
  uint16_t shapeNumber;  ///< the shape set last (1-16), 0 before any
  int16_t x_;            ///< pointer column from the last poll, screen pixels
  int16_t y_;            ///< pointer row from the last poll
  /// @{ AX-DX of a driver call: loaded before it, the driver's results after.
  uint16_t regAX;
  uint16_t regBX;
  uint16_t regCX;
  uint16_t regDX;
  /// @}
  uint16_t buttons;     ///< button bits from the last poll: bit 0 left, 1 right, 2 middle
  uint16_t pressCount;  ///< left-button polls counted in the current press sequence
  uint32_t pressTime;   ///< BIOS tick count at which that sequence started
  uint16_t disabled;    ///< 1 while show is suppressed

 private:
  // driverCall with the extra registers some functions take (SI, DI, ES:DX).
  void driverCallWith(uint16_t si, uint16_t di, const uint16_t* esdx);
};

extern Mouse mouse;  ///< the program's one Mouse

}  // namespace uikit
