// SPDX-License-Identifier: MIT
#include "machine/dos/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/scripted_machine.h"

namespace dos::testing {
namespace {

using KeyboardTest = test_support::ScriptedMachineTest;

// Drains the keyboard through the same pair a program uses. kbhit must be asked before each getch,
// because getch on an empty buffer waits for a key. An extended key gives two entries, so kbhit
// has to stay true between its 0 and its scan code.
std::vector<int> readAll() {
  std::vector<int> out;
  while (kbhit()) out.push_back(getch());
  return out;
}

TEST_F(KeyboardTest, CodesAsGetchHandsThemOut) {
  struct Case {
    const char* name;
    uint8_t scan, character;
    std::vector<int> bytes;
  };
  // A character of 0 marks an extended key: Home (71, 0) reads as 0, then 71. Any other character
  // comes alone, even with scan code 0, as 0xE0 does.
  const Case cases[] = {
      {"a", 0x1E, 'a', {'a'}},
      {"A", 0x1E, 'A', {'A'}},
      {"Enter", 0x1C, 13, {13}},
      {"Esc", 0x01, 27, {27}},
      {"Backspace", 0x0E, 8, {8}},
      {"Tab", 0x0F, 9, {9}},
      {"e acute (code page 437)", 0x12, 0x82, {0x82}},
      {"alpha (code page 437 E0h)", 0, 0xE0, {0xE0}},
      {"Home", 71, 0, {0, 71}},
      {"Up", 72, 0, {0, 72}},
      {"PgUp", 73, 0, {0, 73}},
      {"Left", 75, 0, {0, 75}},
      {"Right", 77, 0, {0, 77}},
      {"End", 79, 0, {0, 79}},
      {"Down", 80, 0, {0, 80}},
      {"PgDn", 81, 0, {0, 81}},
      {"Insert", 82, 0, {0, 82}},
      {"Delete", 83, 0, {0, 83}},
      {"F1", 59, 0, {0, 59}},
      {"F10", 68, 0, {0, 68}},
  };
  for (const Case& c : cases) {
    host().typeKey(c.scan, c.character);
    EXPECT_EQ(readAll(), c.bytes) << c.name;
  }
}

TEST_F(KeyboardTest, BufferHoldsFifteenKeysInOrderAndDropsTheRest) {
  EXPECT_EQ(kbhit(), 0);
  std::vector<int> expected;
  // Types 'a' to 't' without reading: 'a' to 'o' are kept, and the last five are lost without
  // displacing older keys.
  for (int i = 0; i < 20; ++i) {
    host().typeKey(0x10, uint8_t('a' + i));
    if (i < 15) expected.push_back('a' + i);
  }
  EXPECT_EQ(readAll(), expected);
  // Room again once read: the buffer wraps around.
  host().typeKey(72, 0);
  host().typeKey(0x1E, 'z');
  EXPECT_EQ(readAll(), (std::vector<int>{0, 72, 'z'}));
}

TEST_F(KeyboardTest, GetchWaitsForAKey) {
  uint64_t start = host().serviceCount();
  host().setOnService([&] {
    // The key arrives during the 50th service call of the wait, and getch must return without
    // making a 51st.
    if (host().serviceCount() == start + 50) host().typeKey(0x1F, 's');
  });
  EXPECT_EQ(getch(), 's');
  EXPECT_EQ(host().serviceCount(), start + 50);
  // The callback holds a reference to the local `start`, so it must not outlive this test body.
  host().setOnService(nullptr);
}

TEST_F(KeyboardTest, AttachEmptiesTheBuffer) {
  host().typeKey(0x1E, 'a');
  start(machine::host::ScriptedHost::kEightOClock);
  EXPECT_EQ(kbhit(), 0);
  host().typeKey(72, 0);
  EXPECT_EQ(getch(), 0);  // an extended key half read: its scan code is forgotten too
  start(machine::host::ScriptedHost::kEightOClock);
  EXPECT_EQ(kbhit(), 0);
}

}  // namespace
}  // namespace dos::testing
