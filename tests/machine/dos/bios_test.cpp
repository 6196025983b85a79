// SPDX-License-Identifier: MIT
#include "machine/dos/bios.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_machine.h"

namespace dos::testing {
namespace {

using BiosTest = test_support::ScriptedMachineTest;

// Checks the BIOS data area, as peek and peekb read it, against a scripted host. A test starts the
// machine at a time of day in microseconds, moves the host's clock or sets its modifier keys, then
// reads the bytes back. Expected tick counts come from ticksAt(), which knows nothing of the
// midnight wrap, so a test that crosses midnight must subtract kTicksPerDay itself.
constexpr int64_t kSecond = 1000000;

uint32_t ticks() {
  uint16_t high = peek(kBiosSegment, kBiosTickCount + 2);
  uint16_t low = peek(kBiosSegment, kBiosTickCount);
  return (uint32_t(high) << 16) | low;
}

// The ticks a BIOS clock shows at `micros` after midnight: 1193182 / 65536 per second.
uint32_t ticksAt(int64_t micros) {
  // Multiplying first keeps the fraction until the final division truncates it: one second gives
  // 18.
  return uint32_t(micros * 1193182 / (65536 * kSecond));
}

TEST_F(BiosTest, TickCountStartsFromTimeOfDay) {
  struct Case {
    int64_t time;
  };
  const Case cases[] = {{0}, {machine::host::ScriptedHost::kEightOClock}, {12 * 3600 * kSecond + 123456}};
  for (const Case& c : cases) {
    start(c.time);
    EXPECT_EQ(ticks(), ticksAt(c.time)) << c.time;
  }
  EXPECT_EQ(ticksAt(machine::host::ScriptedHost::kEightOClock), 524347u);  // 8 h × 3600 × 18.2065
}

TEST_F(BiosTest, TickCountRunsAt18Point2065Hz) {
  const int64_t startTime = machine::host::ScriptedHost::kEightOClock;
  for (int64_t seconds : {1, 10, 100, 3600}) {
    start(startTime);
    host().advance(seconds * kSecond);
    int64_t elapsed = host().now() - startTime;
    EXPECT_EQ(ticks(), ticksAt(host().now())) << seconds << " s";
    // Both counts are truncated, so their difference can be off by almost one tick.
    EXPECT_NEAR(double(ticks() - ticksAt(startTime)), elapsed * 18.2065 / kSecond, 1.0) << seconds << " s";
  }
}

TEST_F(BiosTest, TickCountWrapsAtMidnightAndSetsTheFlag) {
  const int64_t day = 24LL * 3600 * kSecond;
  start(day - kSecond);
  EXPECT_EQ(ticks(), kTicksPerDay - 16);  // one second before midnight: 16 ticks before the wrap
  EXPECT_EQ(peekb(kBiosSegment, 0x70), 0);
  host().advance(2 * kSecond);
  uint32_t after = ticks();
  // The wrap comes at 1573040, slightly before the 1573042 ticksAt() gives for a whole day, so one
  // second past midnight reads 20, not 18.
  EXPECT_EQ(after, ticksAt(host().now()) - kTicksPerDay);
  EXPECT_LT(after, 30u);
  EXPECT_EQ(peekb(kBiosSegment, 0x70), 1);
  // Set before the restart, so that the zero shift flags below show a reset.
  host().setModifiers(0x03);
  start(day - kSecond);
  EXPECT_EQ(peekb(kBiosSegment, 0x70), 0) << "a program started afresh has seen no midnight";
  EXPECT_EQ(peekb(kBiosSegment, kBiosShiftFlags), 0) << "nor a shift key";
}

TEST_F(BiosTest, ShiftFlagsAndVideoModeBytes) {
  host().setModifiers(0x03);
  EXPECT_EQ(peekb(kBiosSegment, kBiosShiftFlags), 0x03);
  host().setModifiers(0x0C);
  EXPECT_EQ(peekb(kBiosSegment, kBiosShiftFlags), 0x0C);

  for (uint8_t mode : {0x12, 0x10, 0x0E, 0x13, 3}) {
    setVideoMode(mode);
    EXPECT_EQ(peekb(kBiosSegment, kBiosVideoMode), mode);
  }
}

// The same byte reached through another segment:offset pair reads the same; memory outside the
// data area reads as 0.
TEST_F(BiosTest, RealModeAddressing) {
  host().setModifiers(0x05);
  // Real-mode addresses are segment * 16 + offset, so 0:0x417 equals 0x40:0x17.
  EXPECT_EQ(peekb(0, 0x417), 0x05);
  setVideoMode(0x12);
  EXPECT_EQ(peekb(0, 0x449), 0x12);
  // A full day crosses midnight from any starting time.
  host().advance(24LL * 3600 * kSecond);
  EXPECT_EQ(peekb(0, 0x470), 1);
  EXPECT_EQ(uint32_t(peek(0, 0x46E)) << 16 | peek(0, 0x46C), ticks());
  EXPECT_EQ(peek(0, 0x46E), peek(kBiosSegment, kBiosTickCount + 2));
  EXPECT_EQ(peekb(0xB800, 0), 0);
  EXPECT_EQ(peek(kBiosSegment, 0x16), 0x0500);  // the shift flags as the high byte of a word
}

}  // namespace
}  // namespace dos::testing
