// SPDX-License-Identifier: MIT
// The PC keyboard as SDL reports it: scan codes of the BIOS, the keys that come without text, and
// the BIOS shift flags.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace machine::host {

// The PC (set 1) scan code of a key, or 0 when the PC keyboard has no such key.
uint8_t pcScanCode(SDL_Scancode key);

struct PcKey {
  uint8_t scanCode;
  uint8_t character;  // 0 for extended keys
};

// The BIOS key of a key press that gives no text: Enter, Esc, Backspace, Tab, the cursor and
// function keys (character 0 and the scan code), the keypad with Num Lock off, Ctrl+letter (the
// control character) and Alt+letter (0 and the letter's scan code). Nothing for keys that come as
// text or for modifier keys.
std::optional<PcKey> keyWithoutText(SDL_Scancode key, uint16_t modifiers);

// True while a modifier held means text input must be ignored (Ctrl and Alt combinations come
// through keyWithoutText instead).
bool textSuppressed(uint16_t modifiers);

// BIOS shift flags: bit 0 right Shift, 1 left Shift, 2 Ctrl, 3 Alt, 4 Scroll Lock, 5 Num Lock, 6 Caps
// Lock.
uint8_t biosShiftFlags(uint16_t modifiers);

}  // namespace machine::host
