// The keyboard codes scripted keys produce: BIOS scan code and character of a US keyboard.
#pragma once

#include <cstdint>
#include <string>

namespace replay {

struct KeyCode {
  uint8_t scanCode;
  uint8_t character;  // 0 for extended keys
};

// A named key (Enter, Esc, Backspace, Tab, Delete, Insert, Home, End, PgUp, PgDn, Left, Right, Up,
// Down, F1-F10), matched without regard to case. False for an unknown name.
bool namedKey(const std::string& name, KeyCode& key);
// The key that types a printable ASCII character (32-126). False for any other character.
bool characterKey(char c, KeyCode& key);

}  // namespace replay
