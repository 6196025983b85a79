// SPDX-License-Identifier: MIT
#include "uikit/platform/bios_utils.h"

#include <cstring>

#include "machine/dos/bios.h"
#include "machine/dos/keyboard.h"
#include "machine/dos/runtime.h"

namespace uikit {

namespace {

int16_t shiftFlag(uint8_t bit) {
  return (dos::peekb(dos::kBiosSegment, dos::kBiosShiftFlags) & bit) != 0 ? 1 : 0;
}

}  // namespace

uint32_t biosTicks() {
  // High word first. The timer may carry into the high word between the two reads; reading the high
  // word once more catches that, so the count never appears to jump back by 65536.
  uint16_t high;
  uint16_t low;
  do {
    high = dos::peek(dos::kBiosSegment, dos::kBiosTickCount + 2);
    low = dos::peek(dos::kBiosSegment, dos::kBiosTickCount);
  } while (high != dos::peek(dos::kBiosSegment, dos::kBiosTickCount + 2));
  return (static_cast<uint32_t>(high) << 16) | low;
}

void waitTicks(int16_t n) {
  if (n <= 0) return;
  const uint32_t start = biosTicks();
  const uint32_t target = start + static_cast<uint32_t>(n);
  // A target past midnight is reached once the count has gone back to 0 and climbed to the rest.
  const bool pastMidnight = target >= dos::kTicksPerDay;
  const uint32_t afterWrap = pastMidnight ? target - dos::kTicksPerDay : 0;
  for (;;) {
    const uint32_t now = biosTicks();
    if (now < start) {
      if (now >= afterWrap) return;
    } else if (!pastMidnight && now >= target) {
      return;
    }
  }
}

int16_t altDown() {
  return shiftFlag(0x08);
}

int16_t ctrlDown() {
  return shiftFlag(0x04);
}

int16_t leftShiftDown() {
  return shiftFlag(0x02);
}

int16_t rightShiftDown() {
  return shiftFlag(0x01);
}

void flushKeyboard() {
  while (dos::kbhit()) dos::getch();
}

char* deleteChar(char* s, int16_t p) {
  const size_t length = std::strlen(s);
  if (p < 1 || static_cast<size_t>(p) > length) return s;  // no character there
  std::memmove(s + p - 1, s + p, length - p + 1);
  return s;
}

char* insertChar(char* s, int16_t i, char c) {
  const size_t length = std::strlen(s);
  if (i < 0 || static_cast<size_t>(i) > length) return s;  // outside the string
  std::memmove(s + i + 1, s + i, length - i + 1);
  s[i] = c;
  return s;
}

void beep() {
  dos::sound(440);
  dos::delay(100);
  dos::sound(880);
  dos::delay(100);
  dos::nosound();
}

}  // namespace uikit
