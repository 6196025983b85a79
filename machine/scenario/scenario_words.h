// SPDX-License-Identifier: MIT
// Words of the scenario language that the replay tool reads and a recording writes: the BIOS scan
// code and character of each named key and of each printable character on a US keyboard, the names
// of the BIOS shift flags, and times in milliseconds.
#pragma once

#include <cstdint>
#include <string>

namespace machine::scenario {

struct KeyCode {
  uint8_t scanCode;
  uint8_t character;  // 0 for extended keys
  bool operator==(const KeyCode&) const = default;
};

// A named key (Enter, Esc, Backspace, Tab, Delete, Insert, Home, End, PgUp, PgDn, Left, Right, Up,
// Down, F1-F10), matched without regard to case. False for an unknown name.
bool namedKey(const std::string& name, KeyCode& key);
// The name of a named key with exactly this code, or nullptr.
const char* keyName(KeyCode key);
// The key that types a printable ASCII character (32-126). False for any other character.
bool characterKey(char c, KeyCode& key);

// BIOS shift-flag bits by name: shift (both Shift keys), lshift, rshift, ctrl, alt, scrolllock,
// numlock, capslock. 0 for an unknown name.
uint8_t modifierBits(const std::string& name);
// The name of one flag bit (shift for a Shift key is ambiguous, so lshift or rshift), or nullptr.
const char* modifierName(uint8_t bit);

// Microseconds as milliseconds with up to three decimals and no trailing zeros: 1523.02, 7.
std::string millisecondsText(int64_t micros);

}  // namespace machine::scenario
