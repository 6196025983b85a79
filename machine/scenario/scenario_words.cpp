// SPDX-License-Identifier: MIT
#include "machine/scenario/scenario_words.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace machine::scenario {
namespace {

// Translates between the words of the scenario language and BIOS codes through two fixed tables,
// each searched in both directions. Printable characters are not in the tables: their scan code is
// worked out from their place in a keyboard row. An unknown word or code gives false, 0 or
// nullptr, and the caller has to check for it.
struct NamedKey {
  const char* name;
  KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", {28, 13}}, {"Esc", {1, 27}},   {"Backspace", {14, 8}}, {"Tab", {15, 9}},  {"Delete", {83, 0}},
    {"Insert", {82, 0}}, {"Home", {71, 0}},  {"End", {79, 0}},       {"PgUp", {73, 0}}, {"PgDn", {81, 0}},
    {"Left", {75, 0}},   {"Right", {77, 0}}, {"Up", {72, 0}},        {"Down", {80, 0}}, {"F1", {59, 0}},
    {"F2", {60, 0}},     {"F3", {61, 0}},    {"F4", {62, 0}},        {"F5", {63, 0}},   {"F6", {64, 0}},
    {"F7", {65, 0}},     {"F8", {66, 0}},    {"F9", {67, 0}},        {"F10", {68, 0}},
};

struct NamedModifier {
  const char* name;
  uint8_t bits;
};

// One name per flag bit, then `shift` for both Shift keys at once.
constexpr NamedModifier kModifiers[] = {
    {"rshift", 0x01},     {"lshift", 0x02},  {"ctrl", 0x04},     {"alt", 0x08},
    {"scrolllock", 0x10}, {"numlock", 0x20}, {"capslock", 0x40}, {"shift", 0x03},
};

// Scan codes of the US layout by key row; a shifted character shares its key's code.
uint8_t scanCodeOf(char c) {
  static const char* const kRows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
  static const char* const kShiftedRows[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "ZXCVBNM<>?"};
  static const uint8_t kFirstCode[] = {2, 16, 30, 44};
  if (c == ' ') return 57;
  if (c == '\\' || c == '|') return 43;
  for (int row = 0; row < 4; ++row) {
    for (const char* keys : {kRows[row], kShiftedRows[row]}) {
      // 'D' is at index 2 of the third row: 30 + 2 = 32. strchr also finds a NUL, at the string's
      // end, so c must not be 0; characterKey() sees to that.
      if (const char* at = std::strchr(keys, c)) return uint8_t(kFirstCode[row] + (at - keys));
    }
  }
  return 0;
}

}  // namespace

// An unknown name leaves `key` as it was.
bool namedKey(const std::string& name, KeyCode& key) {
  for (const NamedKey& k : kNamedKeys) {
    if (strcasecmp(k.name, name.c_str()) == 0) {
      key = k.code;
      return true;
    }
  }
  return false;
}

const char* keyName(KeyCode key) {
  for (const NamedKey& k : kNamedKeys) {
    // Both bytes must match: {28, 13} is Enter, {28, 10} has no name.
    if (k.code == key) return k.name;
  }
  return nullptr;
}

bool characterKey(char c, KeyCode& key) {
  // Where char is signed, bytes beyond ASCII are negative and fail the first test.
  if (c < 32 || c > 126) return false;
  key = {scanCodeOf(c), uint8_t(c)};
  return key.scanCode != 0;
}

// 1523020 gives "1523", then ".020", and loses its last zero: 1523.02. A whole 7000 skips the
// trimming, which would otherwise eat the zeros of a number such as 10.
std::string millisecondsText(int64_t micros) {
  std::string text = std::to_string(micros / 1000);
  if (micros % 1000 != 0) {
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", int(micros % 1000));
    text += fraction;
    while (text.back() == '0') text.pop_back();
  }
  return text;
}

// Case counts here, unlike in namedKey().
uint8_t modifierBits(const std::string& name) {
  for (const NamedModifier& m : kModifiers) {
    if (name == m.name) return m.bits;
  }
  return 0;
}

// Matches the whole value, not single bits: 0x03 gives shift, 0x05 nullptr.
const char* modifierName(uint8_t bit) {
  for (const NamedModifier& m : kModifiers) {
    if (m.bits == bit) return m.name;
  }
  return nullptr;
}

}  // namespace machine::scenario
