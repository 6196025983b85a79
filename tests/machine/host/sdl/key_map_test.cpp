// SPDX-License-Identifier: MIT
#include "machine/host/sdl/key_map.h"

#include <gtest/gtest.h>

namespace machine::host {
namespace {

TEST(KeyMap, KeysWithoutTextGiveTheBiosKey) {
  struct Case {
    SDL_Scancode key;
    uint16_t mod;
    bool any;
    uint8_t scan, character;
  };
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
    ASSERT_EQ(got.has_value(), c.any) << SDL_GetScancodeName(c.key) << " mod " << c.mod;
    if (!got) continue;
    EXPECT_EQ(got->scanCode, c.scan) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(got->character, c.character) << SDL_GetScancodeName(c.key);
  }
}

TEST(KeyMap, TextKeysHaveTheirPcScanCodes) {
  EXPECT_EQ(pcScanCode(SDL_SCANCODE_A), 0x1E);
  EXPECT_EQ(pcScanCode(SDL_SCANCODE_SPACE), 0x39);
  EXPECT_EQ(pcScanCode(SDL_SCANCODE_1), 0x02);
  EXPECT_EQ(pcScanCode(SDL_SCANCODE_KP_7), 0x47);
  EXPECT_EQ(pcScanCode(SDL_SCANCODE_APPLICATION), 0);
  EXPECT_FALSE(textSuppressed(KMOD_LSHIFT | KMOD_RALT | KMOD_NUM | KMOD_CAPS));
  EXPECT_TRUE(textSuppressed(KMOD_RCTRL));
  EXPECT_TRUE(textSuppressed(KMOD_LALT));
}

TEST(KeyMap, ModifiersBecomeBiosShiftFlags) {
  struct Case {
    uint16_t mod;
    uint8_t flags;
  };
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
