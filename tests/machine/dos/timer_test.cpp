// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "machine/dos/bios.h"
#include "machine/dos/interrupts.h"
#include "machine/dos/keyboard.h"
#include "machine/dos/programmable_timer.h"
#include "machine/dos/runtime.h"
#include "tests/support/scripted_machine.h"

namespace dos::testing {
namespace {

constexpr int64_t kSecond = 1000000;

// What the handlers under test record; reset by the fixture.
std::vector<int64_t> callTimes;
int depth = 0;
int maxDepth = 0;
int chainCounter = 0;
InterruptHandler oldHandler = nullptr;
int throwsLeft = 0;

void countingHandler() {
  callTimes.push_back(machine::host::current().now());
}

// Enters the machine from inside the handler, as a sound queue's speaker change does.
void reenteringHandler() {
  ++depth;
  if (depth > maxDepth) maxDepth = depth;
  callTimes.push_back(machine::host::current().now());
  dos::rand();
  outportb(kPicCommand, kEndOfInterrupt);
  --depth;
}

// Calls the old handler on every 27th interrupt, so the BIOS clock keeps (roughly) running.
void chainingHandler() {
  callTimes.push_back(machine::host::current().now());
  if (++chainCounter == 27) {
    chainCounter = 0;
    oldHandler();
  }
}

struct HandlerEscape {};
void throwingHandler() {
  callTimes.push_back(machine::host::current().now());
  if (throwsLeft > 0) {
    --throwsLeft;
    throw HandlerEscape{};
  }
}

// The ports and the mode byte as programs written for the PC name them: 43h, then 40h twice.
void programDivisor(uint16_t divisor) {
  disable();
  outportb(0x43, 0x34);
  outportb(0x40, uint8_t(divisor & 0xFF));
  outportb(0x40, uint8_t(divisor >> 8));
  enable();
}

uint32_t ticks() {
  return (uint32_t(peek(kBiosSegment, kBiosTickCount + 2)) << 16) | peek(kBiosSegment, kBiosTickCount);
}

class TimerTest : public test_support::ScriptedMachineTest {
 protected:
  void SetUp() override {
    test_support::ScriptedMachineTest::SetUp();
    callTimes.clear();
    depth = maxDepth = chainCounter = throwsLeft = 0;
    oldHandler = getvect(8);  // the timer's vector by its number, as programs chain to it
  }
};

// A program's handler sees one call per period, at the period's end, at both the BIOS rate and the
// sound queue's 500.08 Hz.
TEST_F(TimerTest, ScheduleHoldsAtBothDivisors) {
  struct Case {
    uint16_t divisor;  // 0 means 65536
    int64_t micros;
    double hz;
  };
  const Case cases[] = {{2386, 1 * kSecond, 1193182.0 / 2386}, {0, 10 * kSecond, 1193182.0 / 65536}};
  for (const Case& c : cases) {
    callTimes.clear();
    setvect(kTimerVector, countingHandler);
    programDivisor(c.divisor);
    int64_t start = host().now();
    delay(unsigned(c.micros / 1000));
    double expected = c.micros * c.hz / kSecond;
    EXPECT_NEAR(double(callTimes.size()), expected, 1.0) << c.divisor;
    ASSERT_GE(callTimes.size(), 2u);
    double spacing = double(callTimes.back() - callTimes.front()) / double(callTimes.size() - 1);
    EXPECT_NEAR(spacing, kSecond / c.hz, 1.0) << c.divisor;
    // Each call comes within one period of its due time: nothing bunches up.
    for (size_t k = 0; k < callTimes.size(); ++k) {
      double due = double(start) + double(k + 1) * kSecond / c.hz;
      EXPECT_NEAR(double(callTimes[k]), due, kSecond / c.hz) << c.divisor << " call " << k;
    }
    setvect(kTimerVector, oldHandler);
  }
}

TEST_F(TimerTest, ChainedBiosHandlerKeepsTheClockAtOneCallIn27) {
  setvect(kTimerVector, chainingHandler);
  programDivisor(2386);
  uint32_t before = ticks();
  sleep(10);
  EXPECT_NEAR(double(ticks() - before), 10 * (1193182.0 / 2386) / 27, 1.0);
  programDivisor(0);
  setvect(kTimerVector, oldHandler);
  before = ticks();
  sleep(10);
  EXPECT_NEAR(double(ticks() - before), 182.065, 1.0);
}

TEST_F(TimerTest, HeldInterruptsWaitForEnable) {
  setvect(kTimerVector, countingHandler);
  programDivisor(2386);
  disable();
  host().advance(20 * 1000);
  dos::rand();
  delay(10);
  EXPECT_TRUE(callTimes.empty());
  enable();
  EXPECT_NEAR(double(callTimes.size()), 15.0, 1.0);
  setvect(kTimerVector, oldHandler);
}

TEST_F(TimerTest, HandlerThatEntersTheMachineIsNotReentered) {
  setvect(kTimerVector, reenteringHandler);
  // 30 µs periods, shorter than the handler's own two calls into the machine: periods come due while
  // it runs, and must wait until it has returned.
  programDivisor(36);
  delay(5);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_GT(callTimes.size(), 100u);
  setvect(kTimerVector, oldHandler);
}

TEST_F(TimerTest, DeliveryRecoversFromAHandlerThatThrows) {
  setvect(kTimerVector, throwingHandler);
  programDivisor(2386);
  throwsLeft = 1;
  EXPECT_THROW(delay(10), HandlerEscape);
  callTimes.clear();
  delay(10);
  EXPECT_NEAR(double(callTimes.size()), 5.0, 1.0);
  setvect(kTimerVector, oldHandler);
}

// A long stall does not flood a program's handler without end, and the schedule goes on afterwards.
TEST_F(TimerTest, CatchUpAfterALongStallIsBounded) {
  setvect(kTimerVector, countingHandler);
  programDivisor(2386);
  host().advance(3600 * kSecond);
  dos::rand();
  EXPECT_GT(callTimes.size(), 1000u);
  EXPECT_LE(callTimes.size(), 70000u);
  callTimes.clear();
  delay(100);
  EXPECT_NEAR(double(callTimes.size()), 50.0, 1.0);
  setvect(kTimerVector, oldHandler);
}

TEST_F(TimerTest, ReprogrammingBackToTheBiosDivisor) {
  outportb(0x43, 0x14);  // the low byte only
  outportb(0x40, 0x80);
  EXPECT_EQ(pc().timer().divisor(), 0x80u);
  programDivisor(2386);
  programDivisor(0);
  setvect(kTimerVector, countingHandler);
  delay(1000);
  EXPECT_NEAR(double(callTimes.size()), 18.2065, 1.0);
  setvect(kTimerVector, oldHandler);
}

// The schedule's arithmetic: the first undelivered period ends exactly where it becomes due.
TEST(ProgrammableTimer, NextPeriodEndIsWherePeriodBecomesDue) {
  ProgrammableTimer timer;
  timer.reset(12345678);
  for (uint16_t divisor : {uint16_t(2386), uint16_t(0), uint16_t(24)}) {
    timer.writeMode(0x34);
    timer.writeData(uint8_t(divisor), 1000);
    timer.writeData(uint8_t(divisor >> 8), 1000);
    EXPECT_EQ(timer.divisor(), divisor == 0 ? 65536u : divisor);
    for (int i = 0; i < 100; ++i) {
      int64_t end = timer.nextPeriodEnd();
      EXPECT_EQ(timer.pending(end - 1), 0) << divisor << " period " << i;
      EXPECT_EQ(timer.pending(end), 1) << divisor << " period " << i;
      timer.markDelivered(1);
    }
  }
}

TEST(ProgrammableTimer, DataPortAccessModes) {
  struct Case {
    uint8_t mode;
    std::vector<uint8_t> bytes;
    uint32_t divisor;
  };
  const Case cases[] = {
      {0x34, {0x52, 0x09}, 2386},       {0x36, {0x00, 0x00}, 65536}, {0x14, {0x80}, 0x80},
      {0x24, {0x10}, 0x1000},           {0x34, {0x52}, 65536},  // half a divisor changes nothing
      {0x34, {0x01, 0x00}, 2},                                  // 1 is raised to the smallest count
      {0x34, {0x52, 0x09, 0x00}, 2386},                         // a third byte starts a new pair
      {0x94, {0x52, 0x09}, 2386},  // a mode for the speaker's channel 2 leaves channel 0 in pairs
  };
  for (const Case& c : cases) {
    ProgrammableTimer timer;
    timer.reset(0);
    timer.writeMode(c.mode);
    for (uint8_t b : c.bytes) timer.writeData(b, 0);
    EXPECT_EQ(timer.divisor(), c.divisor) << int(c.mode);
  }
}

// Bit 3 of the input status port rises once a frame and agrees with the PC's retrace
// wait: the wait ends where the bit is set, and returns at once while it is.
TEST_F(TimerTest, RetraceBitRisesOncePerFrame) {
  setVideoMode(0x12);  // 60 frames a second
  std::vector<int64_t> rises;
  bool was = (inportb(kInputStatus) & kInVerticalRetrace) != 0;
  while (rises.size() < 4) {
    bool in = (inportb(kInputStatus) & kInVerticalRetrace) != 0;
    if (in && !was) {
      rises.push_back(host().now());
      int64_t before = host().now();
      pc().waitForRetrace();
      EXPECT_EQ(host().now(), before);
    }
    was = in;
  }
  for (size_t i = 1; i < rises.size(); ++i) {
    EXPECT_NEAR(double(rises[i] - rises[i - 1]), kSecond / 60.0, 2 * machine::host::ScriptedHost::kStep);
  }
  while (inportb(kInputStatus) & kInVerticalRetrace) {
  }
  pc().waitForRetrace();
  EXPECT_NE(inportb(kInputStatus) & kInVerticalRetrace, 0);
  // The VGA's own port and bits, as programs written for it poll them: retrace and no pixels drawn.
  EXPECT_EQ(inportb(0x3DA), 0x09);
  EXPECT_EQ(inportb(0x60), 0xFF) << "a port the machine does not model reads as all ones";
}

// What an idle host may sleep through: the BIOS's ticks while the program does not read the clock,
// not the tick after a read (some, once it has shown nothing new for a while); every interrupt of a
// handler of the program's own while it makes news, and while it is quiet, all but the one in which
// it is expected to chain to the BIOS's handler.
TEST_F(TimerTest, NextInterruptTheProgramCanNotice) {
  Pc& machine = pc();
  EXPECT_EQ(machine.nextTimerInterrupt(), INT64_MAX);  // nothing read: only input can change anything
  peek(kBiosSegment, 0x6A);                            // the word before the count
  peekb(kBiosSegment, 0x70);                           // the midnight flag after it
  EXPECT_EQ(machine.nextTimerInterrupt(), INT64_MAX) << "neighbours of the count are not the clock";
  for (int kind = 0; kind < 2; ++kind) {
    auto read = [&] {
      if (kind == 0)
        ticks();
      else
        dos::time(nullptr);
    };
    read();
    const int64_t tick = machine.timer().nextPeriodEnd();
    EXPECT_EQ(machine.nextTimerInterrupt(), tick) << kind;
    // The read whose call delivers the tick sees it: the program now waits for the next one.
    host().advance(tick - host().now());
    read();
    EXPECT_GT(machine.nextTimerInterrupt(), tick) << kind;
    EXPECT_EQ(machine.nextTimerInterrupt(), machine.timer().nextPeriodEnd()) << kind;
    // A tick without a read may still be awaited (the read comes after the call that delivers it);
    // after two the program has stopped reading.
    for (int tick = 0; tick < 2; ++tick) {
      EXPECT_NE(machine.nextTimerInterrupt(), INT64_MAX) << kind;
      host().advance(machine.timer().nextPeriodEnd() - host().now());
      dos::rand();
    }
    EXPECT_EQ(machine.nextTimerInterrupt(), INT64_MAX) << kind;
  }
  // Reading the clock for seconds with nothing new to show: woken less often, but within a second.
  for (int i = 0; i < 40; ++i) {
    host().advance(machine.timer().nextPeriodEnd() - host().now());
    ticks();
  }
  const int64_t quietWake = machine.nextTimerInterrupt();
  EXPECT_GT(quietWake, machine.timer().nextPeriodEnd());
  EXPECT_LE(quietWake, host().now() + Pc::kQuietAfter);
  // The call that hands over the ticks since, in one go, comes before the program reads them: it
  // still reads the clock.
  host().advance(quietWake - host().now());
  dos::rand();
  EXPECT_NE(machine.nextTimerInterrupt(), INT64_MAX);
  machine.keyTyped(0x1E, 'a');  // input: every tick again
  EXPECT_EQ(machine.nextTimerInterrupt(), machine.timer().nextPeriodEnd());
  dos::getch();
  // Every other kind of input is news alike: a press, a move, a shift key; so is a new tone.
  for (int kind = 0; kind < 4; ++kind) {
    for (int i = 0; i < 40; ++i) {
      host().advance(machine.timer().nextPeriodEnd() - host().now());
      ticks();
    }
    EXPECT_GT(machine.nextTimerInterrupt(), machine.timer().nextPeriodEnd()) << kind;
    if (kind == 0)
      machine.buttonsChanged(1);
    else if (kind == 1)
      machine.pointerMoved(5, 5);
    else if (kind == 2)
      machine.modifiersChanged(4);
    else
      dos::sound(440);
    EXPECT_EQ(machine.nextTimerInterrupt(), machine.timer().nextPeriodEnd()) << kind;
  }
  dos::nosound();

  // A handler that chains every 27th interrupt and makes no news.
  setvect(kTimerVector, chainingHandler);
  programDivisor(2386);
  EXPECT_EQ(machine.nextTimerInterrupt(), machine.timer().nextPeriodEnd());  // just set up: not quiet yet
  delay(unsigned(2 * Pc::kQuietAfter / 1000));
  // The program as quiet as its handler: the ticks come less often, within a second, all at once.
  const double chainMicros = 27.0 * 2386 * kSecond / 1193182;
  const int64_t bothQuietWake = machine.nextTimerInterrupt();
  EXPECT_GT(double(bothQuietWake), double(host().now()) + 2 * chainMicros);
  EXPECT_LE(bothQuietWake, machine.timer().nextPeriodEnd() + Pc::kQuietAfter);
  const uint32_t ticksBefore = ticks();
  const int64_t sleptFrom = host().now();
  host().advance(bothQuietWake - host().now());
  EXPECT_NEAR(double(ticks() - ticksBefore), double(bothQuietWake - sleptFrom) / chainMicros, 1.0);
  // Input: the program is no longer quiet, and the handler is woken where it chains.
  machine.keyTyped(0x1E, 'a');
  dos::getch();
  const int64_t due = machine.nextTimerInterrupt();
  EXPECT_GT(due, machine.timer().nextPeriodEnd());
  // Its tick comes then: the last read that finds the old count is before it, the first new one at it.
  const uint32_t before = ticks();
  int64_t lastOld = host().now();
  while (ticks() == before) lastOld = host().now();
  EXPECT_LT(lastOld, due);
  EXPECT_GE(host().now(), due);
  EXPECT_LE(host().now(), due + 4 * machine::host::ScriptedHost::kStep);

  // The program changes what it shares with the handler (a tone queued): every interrupt again.
  disable();
  enable();
  EXPECT_EQ(machine.nextTimerInterrupt(), machine.timer().nextPeriodEnd());
  programDivisor(0);
  setvect(kTimerVector, oldHandler);
}

}  // namespace
}  // namespace dos::testing
