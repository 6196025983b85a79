// SPDX-License-Identifier: MIT
#include "uikit/platform/bios_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "machine/dos/bios.h"
#include "machine/dos/keyboard.h"
#include "tests/uikit/machine_test.h"

namespace uikit {
namespace {

using testing::kTickMicros;
using testing::MachineTest;

// Checks the small BIOS helpers against a scripted machine: the tick clock and waits, shift-key
// tests, keyboard flushing, string editing and the beep. Time comes from the host's simulated
// clock, so tests can begin at a chosen moment, such as just before midnight, and compare
// durations closely. The string tests need no machine and use a plain test suite.
class BiosUtilsTest : public MachineTest {};

TEST_F(BiosUtilsTest, TicksFollowTheClockFromMidnight) {
  const uint32_t eightOClock = biosTicks();
  // Eight hours are 28800 seconds, at 18.2065 ticks each about 524347 ticks.
  EXPECT_NEAR(eightOClock, 8 * 3600 * 18.2065, 2);
  passTicks(100);
  EXPECT_NEAR(biosTicks() - eightOClock, 100, 1);
}

TEST_F(BiosUtilsTest, WaitTicksWaitsTheCount) {
  for (int16_t n : {1, 3, 18}) {
    const uint32_t start = biosTicks();
    waitTicks(n);
    // The wait is measured in changes of the tick count. A wait may begin partway through a tick,
    // so the time elapsed can be shorter than n full ticks.
    const uint32_t waited = biosTicks() - start;
    EXPECT_EQ(waited, static_cast<uint32_t>(n)) << "n = " << n;
  }
}

// Near midnight a negative count would put the target past the end of the 32-bit range.
class EarlyMorningTest : public MachineTest {
 protected:
  // The clock starts at about tick 2. For n = -5 an unsigned target would be 2 - 5, which wraps to
  // 4294967293, a count the clock never reaches.
  EarlyMorningTest() : MachineTest(2 * kTickMicros) {}
};

TEST_F(EarlyMorningTest, WaitTicksOfZeroOrLessReturnsAtOnce) {
  for (int16_t n : {0, -1, -5, -32768}) {
    const int64_t before = host().now();
    waitTicks(n);
    EXPECT_LT(host().now() - before, kTickMicros) << "n = " << n;
  }
}

class BeforeMidnightTest : public MachineTest {
 protected:
  BeforeMidnightTest() : MachineTest(24LL * 3600 * 1000000 - 3 * kTickMicros) {}
};

TEST_F(BeforeMidnightTest, AWaitAcrossMidnightEndsAfterTheRemainder) {
  const uint32_t start = biosTicks();
  // Makes sure that midnight really falls inside the ten-tick wait.
  ASSERT_GT(start, dos::kTicksPerDay - 5);
  waitTicks(10);
  const uint32_t now = biosTicks();
  // The count restarts at 0 at midnight, so the target has to wrap as well: a start 3 ticks before
  // the end of the day gives 10 - 3 = 7.
  const uint32_t target = start + 10 - dos::kTicksPerDay;
  EXPECT_GE(now, target);
  EXPECT_LE(now, target + 1);
}

TEST_F(BiosUtilsTest, ShiftTestsReadTheirOwnBits) {
  struct Case {
    uint8_t flags;
    int16_t alt, ctrl, left, right;
  };
  // Bit 0 is right Shift, bit 1 left Shift, bit 2 Ctrl and bit 3 Alt. The upper four bits must not
  // affect any test, and a pressed key must give exactly 1, not the mask's value.
  const Case cases[] = {
      {0x00, 0, 0, 0, 0}, {0x01, 0, 0, 0, 1}, {0x02, 0, 0, 1, 0}, {0x03, 0, 0, 1, 1},
      {0x04, 0, 1, 0, 0}, {0x08, 1, 0, 0, 0}, {0xF0, 0, 0, 0, 0}, {0x0F, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    host().setModifiers(c.flags);
    EXPECT_EQ(altDown(), c.alt) << int(c.flags);
    EXPECT_EQ(ctrlDown(), c.ctrl) << int(c.flags);
    EXPECT_EQ(leftShiftDown(), c.left) << int(c.flags);
    EXPECT_EQ(rightShiftDown(), c.right) << int(c.flags);
  }
}

TEST_F(BiosUtilsTest, FlushKeyboardDropsEveryWaitingKey) {
  flushKeyboard();  // nothing waiting: returns
  host().typeKey(30, 'a');
  // A flush that dropped one code per key would leave this key's second code waiting.
  host().typeKey(72, 0);  // Up, two codes for getch
  host().typeKey(28, 13);
  flushKeyboard();
  EXPECT_EQ(dos::kbhit(), 0);
}

TEST(StringEditTest, DeleteCharRemovesTheCharacterAtAOneBasedPosition) {
  struct Case {
    const char* before;
    int16_t position;
    const char* after;
  };
  // Position 1 is the first character, whereas insertChar below counts from 0. Position 4 of "abc"
  // is the terminator and must not be removed.
  const Case cases[] = {
      {"abc", 1, "bc"},
      {"abc", 2, "ac"},
      {"abc", 3, "ab"},
      {"a", 1, ""},
      // Positions without a character change nothing.
      {"abc", 0, "abc"},
      {"abc", 4, "abc"},
      {"", 1, ""},
      {"abc", -2, "abc"},
  };
  for (const Case& c : cases) {
    char s[16];
    std::strcpy(s, c.before);
    // The edit is made in place and the same pointer comes back.
    EXPECT_EQ(deleteChar(s, c.position), s);
    EXPECT_STREQ(s, c.after) << c.before << " at " << c.position;
  }
}

TEST(StringEditTest, InsertCharPutsTheCharacterBeforeAZeroBasedIndex) {
  struct Case {
    const char* before;
    int16_t index;
    const char* after;
  };
  // An index equal to the length appends, so 3 is valid for "abc" and 4 is not.
  const Case cases[] = {
      {"abc", 0, "xabc"},
      {"abc", 1, "axbc"},
      {"abc", 3, "abcx"},
      {"", 0, "x"},
      // Indexes outside the string change nothing.
      {"abc", 4, "abc"},
      {"abc", -1, "abc"},
  };
  for (const Case& c : cases) {
    char s[16];
    std::strcpy(s, c.before);
    EXPECT_EQ(insertChar(s, c.index, 'x'), s);
    EXPECT_STREQ(s, c.after) << c.before << " at " << c.index;
  }
}

TEST(StringEditTest, InsertCharKeepsALongTail) {
  std::string longest(81, 'a');
  // The result needs 82 characters and a terminator, 83 bytes in all.
  char s[84];
  std::strcpy(s, longest.c_str());
  insertChar(s, 0, 'x');
  EXPECT_EQ(std::string(s), "x" + longest);
}

TEST_F(BiosUtilsTest, BeepPlaysTwoTonesAndStopsTheSpeaker) {
  const int64_t start = host().now();
  beep();
  const auto& log = host().speakerLog();
  // The third entry, with frequency 0, switches the speaker off. Without it the second tone would
  // go on sounding.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].hz, 440u);
  EXPECT_EQ(log[1].hz, 880u);
  EXPECT_EQ(log[2].hz, 0u);
  EXPECT_LT(log[0].time - start, 1000);
  // Host times are in microseconds: each tone lasts 100 ms, give or take 1 ms.
  EXPECT_NEAR(log[1].time - log[0].time, 100000, 1000);
  EXPECT_NEAR(log[2].time - log[1].time, 100000, 1000);
}

}  // namespace
}  // namespace uikit
