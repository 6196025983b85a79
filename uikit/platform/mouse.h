// The mouse, reached through the driver's int 33h functions. There is one Mouse object, the global
// `mouse`; it starts with every field zero and has no constructor.
#pragma once

#include <cstdint>

namespace uikit {

// A 16x16 cursor as the driver takes it: 32 mask words, the screen mask (ANDed into the screen)
// rows 0-15 and then the cursor mask (XORed) rows 0-15, bit 15 the leftmost pixel; then the hot spot.
struct CursorShape {
  uint16_t masks[32];
  uint16_t hotX;
  uint16_t hotY;
};

// Shapes 1 to 16 at indexes 0 to 15.
extern const CursorShape cursorShapes[16];

class Mouse {
 public:
  int16_t init();     // resets the driver: -1 when a driver answers, 0 when none
  void driverCall();  // int 33h with regAX-regDX, the returned registers stored back
  void show();        // idempotent, suppressed while disabled
  void hide();        // idempotent
  void disable();
  void enable();
  void setShape(int16_t n);  // 1-16; other numbers do nothing
  int16_t shape();
  void update();           // polls position and buttons
  int16_t leftPressed();   // left button alone down, with press counting
  int16_t rightPressed();  // right button alone down
  int16_t x();
  int16_t getX();
  int16_t y();
  int16_t getY();
  int16_t doubleClicked();
  void hideWithin(int16_t left, int16_t top, int16_t right, int16_t bottom);
  void moveTo(int16_t px, int16_t py);
  void setXRange(int16_t minimum, int16_t maximum);
  void setYRange(int16_t minimum, int16_t maximum);

  uint16_t visible;
  uint16_t shapeNumber;
  int16_t x_;
  int16_t y_;
  uint16_t regAX;
  uint16_t regBX;
  uint16_t regCX;
  uint16_t regDX;
  uint16_t buttons;
  uint16_t pressCount;
  uint32_t pressTime;
  uint16_t disabled;

 private:
  // driverCall with the extra registers some functions take (SI, DI, ES:DX).
  void driverCallWith(uint16_t si, uint16_t di, const uint16_t* esdx);
};

extern Mouse mouse;

}  // namespace uikit
