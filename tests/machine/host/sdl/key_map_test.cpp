// SPDX-License-Identifier: MIT
#include "machine/host/sdl/key_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace machine::host {
namespace {

// keyWithoutText takes a key and its modifiers and gives either a BIOS scan code and character
// pair or nothing, for instance when the press comes as text or is only a modifier. One key can
// fall on either side: X gives 45 and 0 with the left Alt held but nothing with the right one.
TEST(KeyMap, KeysWithoutTextGiveTheBiosKey) {
  struct Case {
    SDL_Scancode key;
    uint16_t mod;
    // Whether a result is expected. When false, the two numbers after it are fillers and are not
    // compared.
    bool any;
    // Character 0 means the key has no character and is known by its scan code: Tab is 15 with 9,
    // Shift+Tab 15 with 0. Ctrl with a letter gives the letter's place in the alphabet, so C is 3
    // and Z is 26.
    uint8_t scan, character;
  };
  // These scan codes can differ from those of pcScanCode: F12 is 0x86 here but 0x58 (0x56 + 2) in
  // the runs of the next test.
  const Case cases[] = {
      {SDL_SCANCODE_RETURN, KMOD_NONE, true, 28, 13},
      {SDL_SCANCODE_KP_ENTER, KMOD_NONE, true, 28, 13},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, true, 1, 27},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, true, 14, 8},
      {SDL_SCANCODE_TAB, KMOD_NONE, true, 15, 9},
      {SDL_SCANCODE_TAB, KMOD_LSHIFT, true, 15, 0},  // back tab
      {SDL_SCANCODE_HOME, KMOD_NONE, true, 71, 0},
      {SDL_SCANCODE_UP, KMOD_NONE, true, 72, 0},
      {SDL_SCANCODE_PAGEUP, KMOD_NONE, true, 73, 0},
      {SDL_SCANCODE_LEFT, KMOD_NONE, true, 75, 0},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, true, 77, 0},
      {SDL_SCANCODE_END, KMOD_NONE, true, 79, 0},
      {SDL_SCANCODE_DOWN, KMOD_NONE, true, 80, 0},
      {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, true, 81, 0},
      {SDL_SCANCODE_INSERT, KMOD_NONE, true, 82, 0},
      {SDL_SCANCODE_DELETE, KMOD_NONE, true, 83, 0},
      {SDL_SCANCODE_F1, KMOD_NONE, true, 59, 0},
      {SDL_SCANCODE_F10, KMOD_NONE, true, 68, 0},
      {SDL_SCANCODE_F12, KMOD_NONE, true, 0x86, 0},
      {SDL_SCANCODE_KP_4, KMOD_NONE, true, 75, 0},  // Num Lock off: a cursor key
      {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, true, 83, 0},
      {SDL_SCANCODE_KP_4, KMOD_NUM, false, 0, 0},  // Num Lock on: comes as text
      {SDL_SCANCODE_KP_5, KMOD_NONE, false, 0, 0},
      {SDL_SCANCODE_A, KMOD_NONE, false, 0, 0},  // text
      {SDL_SCANCODE_A, KMOD_LSHIFT, false, 0, 0},
      {SDL_SCANCODE_C, KMOD_LCTRL, true, 46, 3},
      {SDL_SCANCODE_Z, KMOD_RCTRL, true, 44, 26},
      {SDL_SCANCODE_X, KMOD_LALT, true, 45, 0},
      {SDL_SCANCODE_X, KMOD_RALT, false, 0, 0},  // AltGr: the layout's text
      {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto got = keyWithoutText(c.key, c.mod);
    // A mismatch ends the test here, so past this line the result is present exactly when the row
    // says so.
    ASSERT_EQ(got.has_value(), c.any) << SDL_GetScancodeName(c.key) << " mod " << c.mod;
    // An empty optional must not be dereferenced, so rows that expect nothing stop here.
    if (!got) continue;
    EXPECT_EQ(got->scanCode, c.scan) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(got->character, c.character) << SDL_GetScancodeName(c.key);
  }
}

// The PC keyboard numbers its keys row by row, left to right: each run of keys below has the codes
// from its first one on. Keys doubled on the extended keyboard have their twin's code.
TEST(KeyMap, TextKeysHaveTheirPcScanCodes) {
  struct Run {
    // The order is part of the data: a key added or dropped shifts the code expected of those
    // after it in the run.
    std::vector<SDL_Scancode> keys;
    // Code of the run's first key, or 0 when its keys are expected to have no code.
    uint8_t first;
  };
  // The first run's 58 keys fill 0x01 to 0x3A, so F1 follows at 0x3B. The second ends at 0x53, and
  // the third starts after a gap, at 0x56.
  const Run runs[] = {
      {{SDL_SCANCODE_ESCAPE,      SDL_SCANCODE_1,           SDL_SCANCODE_2,
        SDL_SCANCODE_3,           SDL_SCANCODE_4,           SDL_SCANCODE_5,
        SDL_SCANCODE_6,           SDL_SCANCODE_7,           SDL_SCANCODE_8,
        SDL_SCANCODE_9,           SDL_SCANCODE_0,           SDL_SCANCODE_MINUS,
        SDL_SCANCODE_EQUALS,      SDL_SCANCODE_BACKSPACE,   SDL_SCANCODE_TAB,
        SDL_SCANCODE_Q,           SDL_SCANCODE_W,           SDL_SCANCODE_E,
        SDL_SCANCODE_R,           SDL_SCANCODE_T,           SDL_SCANCODE_Y,
        SDL_SCANCODE_U,           SDL_SCANCODE_I,           SDL_SCANCODE_O,
        SDL_SCANCODE_P,           SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
        SDL_SCANCODE_RETURN,      SDL_SCANCODE_LCTRL,       SDL_SCANCODE_A,
        SDL_SCANCODE_S,           SDL_SCANCODE_D,           SDL_SCANCODE_F,
        SDL_SCANCODE_G,           SDL_SCANCODE_H,           SDL_SCANCODE_J,
        SDL_SCANCODE_K,           SDL_SCANCODE_L,           SDL_SCANCODE_SEMICOLON,
        SDL_SCANCODE_APOSTROPHE,  SDL_SCANCODE_GRAVE,       SDL_SCANCODE_LSHIFT,
        SDL_SCANCODE_BACKSLASH,   SDL_SCANCODE_Z,           SDL_SCANCODE_X,
        SDL_SCANCODE_C,           SDL_SCANCODE_V,           SDL_SCANCODE_B,
        SDL_SCANCODE_N,           SDL_SCANCODE_M,           SDL_SCANCODE_COMMA,
        SDL_SCANCODE_PERIOD,      SDL_SCANCODE_SLASH,       SDL_SCANCODE_RSHIFT,
        SDL_SCANCODE_KP_MULTIPLY, SDL_SCANCODE_LALT,        SDL_SCANCODE_SPACE,
        SDL_SCANCODE_CAPSLOCK},
       0x01},
      {{SDL_SCANCODE_F1,       SDL_SCANCODE_F2,   SDL_SCANCODE_F3,           SDL_SCANCODE_F4,
        SDL_SCANCODE_F5,       SDL_SCANCODE_F6,   SDL_SCANCODE_F7,           SDL_SCANCODE_F8,
        SDL_SCANCODE_F9,       SDL_SCANCODE_F10,  SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_SCROLLLOCK,
        SDL_SCANCODE_KP_7,     SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9,         SDL_SCANCODE_KP_MINUS,
        SDL_SCANCODE_KP_4,     SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6,         SDL_SCANCODE_KP_PLUS,
        SDL_SCANCODE_KP_1,     SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3,         SDL_SCANCODE_KP_0,
        SDL_SCANCODE_KP_PERIOD},
       0x3B},
      {{SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_F11, SDL_SCANCODE_F12}, 0x56},
      {{SDL_SCANCODE_APPLICATION}, 0},  // no PC key
  };
  for (const Run& run : runs) {
    // In the first run C has index 45, so 1 + 45 = 46, the code Ctrl+C expects in the test above.
    for (size_t i = 0; i < run.keys.size(); ++i)
      EXPECT_EQ(pcScanCode(run.keys[i]), run.first == 0 ? 0 : run.first + i)
          << SDL_GetScancodeName(run.keys[i]);
  }
  // The right-hand keys all appear in the runs above, which fix their codes. Without that, a pair
  // would also pass if both gave 0.
  const SDL_Scancode twins[][2] = {
      {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_RETURN}, {SDL_SCANCODE_RCTRL, SDL_SCANCODE_LCTRL},
      {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_SLASH}, {SDL_SCANCODE_RALT, SDL_SCANCODE_LALT},
      {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7},       {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8},
      {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9},     {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4},
      {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6},      {SDL_SCANCODE_END, SDL_SCANCODE_KP_1},
      {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2},       {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3},
      {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0},     {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD},
  };
  // Home must equal keypad 7, which is 0x3B + 12 = 71.
  for (const auto& twin : twins)
    EXPECT_EQ(pcScanCode(twin[0]), pcScanCode(twin[1])) << SDL_GetScancodeName(twin[0]);
  // The right Alt does not suppress text, in line with keyWithoutText giving nothing for it with
  // X.
  EXPECT_FALSE(textSuppressed(KMOD_LSHIFT | KMOD_RALT | KMOD_NUM | KMOD_CAPS));
  // Ctrl and the left Alt are the modifiers with which keyWithoutText answers for letters, so both
  // functions must agree on them when either changes.
  EXPECT_TRUE(textSuppressed(KMOD_RCTRL));
  EXPECT_TRUE(textSuppressed(KMOD_LALT));
}

// The two Shift keys have a bit each, while left and right Ctrl share one, as do left and right
// Alt. Unlike in textSuppressed, the right Alt counts as Alt here.
TEST(KeyMap, ModifiersBecomeBiosShiftFlags) {
  struct Case {
    uint16_t mod;
    uint8_t flags;
  };
  // The last row checks that flags combine: 0x01 + 0x02 + 0x04 + 0x08 = 0x0F.
  const Case cases[] = {
      {KMOD_NONE, 0x00},   {KMOD_RSHIFT, 0x01},
      {KMOD_LSHIFT, 0x02}, {KMOD_LCTRL, 0x04},
      {KMOD_RCTRL, 0x04},  {KMOD_LALT, 0x08},
      {KMOD_RALT, 0x08},   {KMOD_NUM, 0x20},
      {KMOD_CAPS, 0x40},   {KMOD_LSHIFT | KMOD_RSHIFT | KMOD_LCTRL | KMOD_LALT, 0x0F},
  };
  for (const Case& c : cases) EXPECT_EQ(biosShiftFlags(c.mod), c.flags) << "mod " << c.mod;
}

}  // namespace
}  // namespace machine::host
