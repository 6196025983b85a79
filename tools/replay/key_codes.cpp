/*
 * Turns a key name or a character into the pair of scan code and character a keyboard would
 * deliver. Named keys come from a table; characters are found by their place in the keyboard rows.
 * Both lookups report failure by returning false.
 */
#include "tools/replay/key_codes.h"

#include <strings.h>

#include <cstring>

namespace replay {
namespace {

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

// Scan codes of the US layout by key row; a shifted character shares its key's code.
uint8_t scanCodeOf(char c) {
  static const char* const kRows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
  static const char* const kShiftedRows[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "ZXCVBNM<>?"};
  // Codes run on along a row, so first code plus position gives the key: 'e' and 'E' are at
  // position 2 of the second row, 16 + 2 = 18.
  static const uint8_t kFirstCode[] = {2, 16, 30, 44};
  if (c == ' ') return 57;
  if (c == '\\' || c == '|') return 43;
  for (int row = 0; row < 4; ++row) {
    for (const char* keys : {kRows[row], kShiftedRows[row]}) {
      // strchr() would also match a zero character, at the end of a row; characterKey() keeps that
      // one out.
      if (const char* at = std::strchr(keys, c)) return uint8_t(kFirstCode[row] + (at - keys));
    }
  }
  return 0;
}

}  // namespace

bool namedKey(const std::string& name, KeyCode& key) {
  for (const NamedKey& k : kNamedKeys) {
    if (strcasecmp(k.name, name.c_str()) == 0) {
      key = k.code;
      return true;
    }
  }
  return false;
}

bool characterKey(char c, KeyCode& key) {
  if (c < 32 || c > 126) return false;
  key = {scanCodeOf(c), uint8_t(c)};
  return key.scanCode != 0;
}

}  // namespace replay
