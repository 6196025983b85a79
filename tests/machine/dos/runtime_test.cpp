// SPDX-License-Identifier: MIT
#include "machine/dos/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/dos/program.h"
#include "tests/support/scripted_machine.h"

namespace dos::testing {
namespace {

using RuntimeTest = test_support::ScriptedMachineTest;

// Drives the DOS-style runtime calls against a scripted host whose clock, speaker log and output
// streams the tests read back. Each test calls the runtime as a program would, then checks both
// the returned value and what reached the host. The three small functions near the end serve as
// whole programs, one for each way a run can end: a return, an exit and a foreign exception.
TEST_F(RuntimeTest, RandIsTheClassic15BitGenerator) {
  // Seed 1 at start, and again after srand(1).
  const std::vector<int> firstFive = {346, 130, 10982, 1090, 11656};
  // Round 0 checks the seed in force at the start, round 1 the one set by srand(1) at the end of
  // round 0.
  for (int round = 0; round < 2; ++round) {
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(dos::rand());
    EXPECT_EQ(got, firstFive) << "round " << round;
    dos::srand(1);
  }
  dos::srand(12345);
  int low = kRandMax, high = 0;
  for (int i = 0; i < 200000; ++i) {
    int r = dos::rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, kRandMax);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  // 200000 draws over 32768 values give about six per value, so both ends of the range are all but
  // certain to come up.
  EXPECT_LT(low, 10);
  EXPECT_GT(high, kRandMax - 10);
  // A program started afresh draws the same numbers again.
  start(machine::host::ScriptedHost::kEightOClock);
  std::vector<int> again;
  for (int i = 0; i < 5; ++i) again.push_back(dos::rand());
  EXPECT_EQ(again, firstFive);
}

TEST_F(RuntimeTest, DelayAndSleepLetHostTimePass) {
  int64_t t0 = host().now();
  dos::delay(750);
  int64_t t1 = host().now();
  EXPECT_GE(t1 - t0, 750000);
  // The host's clock moves in steps, so a wait may overshoot by a few of them, but not by more
  // than ten.
  EXPECT_LT(t1 - t0, 750000 + 10 * machine::host::ScriptedHost::kStep);
  dos::sleep(2);
  EXPECT_GE(host().now() - t1, 2000000);
  EXPECT_LT(host().now() - t1, 2000000 + 10 * machine::host::ScriptedHost::kStep);
}

TEST_F(RuntimeTest, TimeAndVersionAndMemory) {
  std::time_t out = 0;
  std::time_t t = dos::time(&out);
  EXPECT_EQ(t, machine::host::ScriptedHost::kMidnightEpoch + 8 * 3600);
  EXPECT_EQ(out, t);
  EXPECT_EQ(dos::time(nullptr), t);
  EXPECT_EQ(dos::osmajor(), 5);
  EXPECT_EQ(dos::osminor(), 0);
  EXPECT_GE(dos::coreleft(), 0x10000ul);
}

TEST_F(RuntimeTest, SpeakerTakesOnlyFrequenciesWithA16BitDivisor) {
  struct Step {
    int hz;  // -1: nosound
    unsigned heard;
  };
  // The divisor is 1193182 / hz and must fit in 16 bits: 18 Hz would need 66287, 19 Hz needs
  // 62799. A refused frequency, 0 among them, leaves the tone before it sounding, so the order of
  // the steps matters.
  const Step steps[] = {{440, 440}, {18, 440}, {0, 440}, {19, 19}, {-1, 0}, {880, 880}, {40000, 40000}};
  for (const Step& s : steps) {
    if (s.hz < 0)
      dos::nosound();
    else
      dos::sound(unsigned(s.hz));
    ASSERT_FALSE(host().speakerLog().empty());
    EXPECT_EQ(host().speakerLog().back().hz, s.heard) << s.hz;
  }
}

TEST_F(RuntimeTest, StandardOutputPassesThrough) {
  std::string longText(1000, 'x');
  EXPECT_EQ(dos::printf("Mouse driver not present!\n"), 26);
  EXPECT_EQ(dos::printf("%d-%s", 42, longText.c_str()), 1003);
  EXPECT_EQ(dos::putchar(7), 7);
  // A byte above 0x7F must come back as 130, not sign-extended to a negative number.
  EXPECT_EQ(dos::putchar(0x82), 0x82);
  EXPECT_EQ(host().standardOutput(), "Mouse driver not present!\n42-" + longText + "\a\x82");
  // Texts of every length arrive whole, the last character too; errors go to their own stream.
  std::string expected = host().standardOutput();
  for (size_t length : {254, 255, 256, 257}) {
    // The closing z differs from the filler, so a text cut short by one character or ending in the
    // wrong one is noticed.
    const std::string text = std::string(length - 1, 'a') + "z";
    EXPECT_EQ(dos::printf("%s", text.c_str()), int(length));
    expected += text;
  }
  EXPECT_EQ(host().standardOutput(), expected);
  EXPECT_EQ(dos::printError("%s: %d\n", "Cannot open file", 2), 20);
  EXPECT_EQ(host().standardError(), "Cannot open file: 2\n");
  EXPECT_EQ(host().standardOutput(), expected);
}

int returnsSeven() {
  return 7;
}
int exitsWithThree() {
  // The wait enters the machine first, so the exit is taken from a program already under way.
  dos::delay(10);
  dos::exit(3);
}
struct ScenarioEnd {};
int endsFromOutside() {
  throw ScenarioEnd{};
}

TEST_F(RuntimeTest, ProgramEndsThroughTheRunner) {
  EXPECT_EQ(dos::runProgram(host(), returnsSeven), 7);
  EXPECT_EQ(dos::runProgram(host(), exitsWithThree), 3);
  // Other exceptions (the replay tool's end of a scenario) pass through; the machine stays usable.
  EXPECT_THROW(dos::runProgram(host(), endsFromOutside), ScenarioEnd);
  EXPECT_EQ(dos::runProgram(host(), returnsSeven), 7);
}

}  // namespace
}  // namespace dos::testing
