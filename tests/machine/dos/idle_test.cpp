// SPDX-License-Identifier: MIT
// Which calls into the machine tell the host that the program found nothing new.
#include <gtest/gtest.h>

#include <vector>

#include "machine/dos/bios.h"
#include "machine/dos/interrupts.h"
#include "machine/dos/keyboard.h"
#include "machine/dos/mouse_driver.h"
#include "machine/dos/program.h"
#include "machine/dos/runtime.h"

namespace dos::testing {
namespace {

// Records the idle flag of every service call; time moves 20 µs per call.
class RecordingHost final : public machine::host::Host {
 public:
  void attach(machine::host::Machine* machine) override { machine_ = machine; }
  int64_t now() override { return now_; }
  int64_t midnightEpoch() override { return 0; }
  void service(bool idle) override {
    now_ += 20;
    idle_.push_back(idle);
    if (keyAfter_ > 0 && --keyAfter_ == 0) machine_->keyTyped(0x1E, 'a');
  }
  void serviceInterrupt() override {
    now_ += 20;
    ++interruptCalls_;
  }
  void sleepUntil(int64_t time) override {
    now_ = std::max(now_, time);
    ++sleeps_;
  }
  bool sleepsThroughQuietInterrupts() override { return passQuiet_; }
  bool mousePresent() override { return true; }
  void displayOpened(int, int) override {}
  void displayClosed() override {}
  void speaker(unsigned) override {}
  void writeStandardOutput(const char*, size_t) override {}

  bool lastIdle() const { return idle_.back(); }
  machine::host::Machine* machine_ = nullptr;
  int64_t now_ = 1000000;
  std::vector<bool> idle_;
  int interruptCalls_ = 0;
  int sleeps_ = 0;
  bool passQuiet_ = false;
  int keyAfter_ = 0;  // when not 0: a key is typed at this service call from now
};

class IdleTest : public ::testing::Test {
 protected:
  void SetUp() override { dos::attachHost(host_); }
  void TearDown() override { machine::host::install(nullptr); }
  RecordingHost host_;
};

TEST_F(IdleTest, RepeatedAnswersAreIdle) {
  MouseRegisters regs;
  regs.ax = kMouseReset;
  int33(regs);
  auto poll = [] {
    MouseRegisters r;
    r.ax = kMouseGetPosition;
    int33(r);
  };
  poll();
  EXPECT_FALSE(host_.lastIdle());  // the first poll
  poll();
  EXPECT_TRUE(host_.lastIdle());
  host_.machine_->pointerMoved(3, 4);
  poll();
  EXPECT_FALSE(host_.lastIdle());
  host_.machine_->buttonsChanged(1);
  poll();
  EXPECT_FALSE(host_.lastIdle());
  poll();
  EXPECT_TRUE(host_.lastIdle());

  EXPECT_EQ(kbhit(), 0);
  EXPECT_TRUE(host_.lastIdle());
  host_.machine_->keyTyped(0x1E, 'a');
  EXPECT_NE(kbhit(), 0);
  EXPECT_FALSE(host_.lastIdle());
  getch();
  // Waiting in getch for a key is idle until it comes.
  const size_t waitFrom = host_.idle_.size();
  host_.keyAfter_ = 5;
  EXPECT_EQ(getch(), 'a');
  ASSERT_EQ(host_.idle_.size(), waitFrom + 5);
  for (size_t i = waitFrom; i < host_.idle_.size(); ++i) EXPECT_TRUE(host_.idle_[i]) << i - waitFrom;

  peekb(kBiosSegment, kBiosShiftFlags);
  peekb(kBiosSegment, kBiosShiftFlags);
  EXPECT_TRUE(host_.lastIdle());
  host_.machine_->modifiersChanged(4);
  peekb(kBiosSegment, kBiosShiftFlags);
  EXPECT_FALSE(host_.lastIdle());
}

// Polls of different places are told apart: a program that polls every byte and word of the BIOS
// data area and the mouse in turn finds nothing new the second time round.
TEST_F(IdleTest, PollsOfEveryPlaceInTurnAreIdleTheSecondTimeRound) {
  MouseRegisters regs;
  regs.ax = kMouseReset;
  int33(regs);
  host_.machine_->modifiersChanged(0x05);  // byte 17h differs from its neighbours
  for (int round = 0; round < 2; ++round) {
    auto poll = [&](auto read, const char* what, int at) {
      read();
      if (round == 1) {
        EXPECT_TRUE(host_.lastIdle()) << what << " " << at;
      }
    };
    for (int at = 0; at < 256; ++at) {
      poll([at] { peekb(kBiosSegment, uint16_t(at)); }, "byte", at);
      poll([at] { peek(kBiosSegment, uint16_t(at)); }, "word", at);
      poll(
          [] {
            MouseRegisters r;
            r.ax = kMouseGetPosition;
            int33(r);
          },
          "mouse after", at);
    }
  }
}

// Every call that is not a poll does something or waits: the host is told the program is busy (an
// idle host would hold it back, a spray's dots waiting for the next input), and it is called even
// when the call takes no time, so its window keeps answering.
TEST_F(IdleTest, CallsThatAreNotPollsAreBusy) {
  const struct {
    const char* what;
    void (*call)();
  } cases[] = {
      {"delay(0)", [] { delay(0); }},
      {"delay(5)", [] { delay(5); }},
      {"sleep(0)", [] { dos::sleep(0); }},
      {"rand", [] { dos::rand(); }},
      {"srand", [] { dos::srand(7); }},
      {"osmajor", [] { osmajor(); }},
      {"osminor", [] { osminor(); }},
      {"coreleft", [] { coreleft(); }},
      {"printf", [] { dos::printf("%d", 1); }},
      {"putchar", [] { dos::putchar('x'); }},
      {"sound", [] { sound(440); }},
      {"nosound", [] { nosound(); }},
      {"getvect", [] { getvect(kTimerVector); }},
      {"setvect", [] { setvect(0x60, nullptr); }},
      {"disable", [] { disable(); }},
      {"enable", [] { enable(); }},
      {"outportb", [] { outportb(kPicCommand, kEndOfInterrupt); }},
      {"inportb of the input status", [] { inportb(kInputStatus); }},
      {"inportb of another port", [] { inportb(0x60); }},
      {"time", [] { dos::time(nullptr); }},  // last: from here on the program reads the clock
  };
  for (const auto& c : cases) {
    // Idle before: a poll repeating its answer.
    peekb(kBiosSegment, kBiosShiftFlags);
    peekb(kBiosSegment, kBiosShiftFlags);
    ASSERT_TRUE(host_.lastIdle());
    const size_t before = host_.idle_.size();
    c.call();
    ASSERT_GT(host_.idle_.size(), before) << c.what;
    EXPECT_FALSE(host_.lastIdle()) << c.what;
  }
}

// A tick is news for a program that reads the clock, until it has read it; for one that does not,
// ticks change nothing it sees.
TEST_F(IdleTest, AnUnreadTickIsNewsOnlyToAProgramThatReadsTheClock) {
  constexpr int64_t kTick = 54925;
  peek(kBiosSegment, kBiosTickCount);
  kbhit();
  EXPECT_TRUE(host_.lastIdle());
  host_.now_ += kTick;
  kbhit();  // delivers the tick
  kbhit();
  EXPECT_FALSE(host_.lastIdle());
  peek(kBiosSegment, kBiosTickCount);
  kbhit();
  EXPECT_TRUE(host_.lastIdle());

  host_.now_ += 10 * kTick;  // the program has stopped reading
  kbhit();
  host_.now_ += kTick;
  kbhit();
  kbhit();
  EXPECT_TRUE(host_.lastIdle());
}

namespace {
void acknowledgingHandler() {
  outportb(kPicCommand, kEndOfInterrupt);
}

// The sound queue's shape: 500 Hz, the BIOS's handler at every 27th interrupt, a tone change at
// each interrupt while `handlerSounds`.
int handlerCalls = 0;
bool handlerSounds = false;
InterruptHandler biosHandler = nullptr;
void queueLikeHandler() {
  ++handlerCalls;
  if (handlerSounds) sound(handlerCalls % 2 != 0 ? 440 : 880);
  if (handlerCalls % 27 == 0) biosHandler();
}
}  // namespace

// A sleep wakes at every interrupt of the program's own handler, except on a host that may pass
// what the program cannot notice, while the handler is quiet: there it ends once, and the handler
// has had every period by then.
TEST_F(IdleTest, ASleepPassesAQuietHandlersInterruptsOnlyWhereTheHostMay) {
  struct Case {
    bool passQuiet;
    bool sounds;
    bool oneWake;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  biosHandler = getvect(kTimerVector);
  setvect(kTimerVector, queueLikeHandler);
  disable();
  outportb(kTimerMode, kChannel0RateGenerator);
  outportb(kTimerChannel0, 2386 & 0xFF);
  outportb(kTimerChannel0, 2386 >> 8);
  enable();
  for (const Case& c : cases) {
    host_.passQuiet_ = false;
    handlerSounds = c.sounds;
    delay(1500);  // long enough for a quiet handler to count as quiet
    host_.passQuiet_ = c.passQuiet;
    host_.sleeps_ = 0;
    handlerCalls = 0;
    delay(20);
    EXPECT_NEAR(handlerCalls, 10, 1) << c.passQuiet << c.sounds;
    // A chain of the handler may come within the sleep: one more wake for its tick.
    if (c.oneWake) {
      EXPECT_LE(host_.sleeps_, 2) << c.passQuiet << c.sounds;
    } else {
      EXPECT_GE(host_.sleeps_, 9) << c.passQuiet << c.sounds;
    }
  }
  setvect(kTimerVector, biosHandler);
}

// A timer handler's own calls into the machine do not make the program's polls busy.
TEST_F(IdleTest, AHandlersCallsAreNoNews) {
  setvect(kTimerVector, acknowledgingHandler);
  disable();
  outportb(kTimerMode, kChannel0RateGenerator);
  outportb(kTimerChannel0, 60);  // 50 µs periods: one every few calls
  outportb(kTimerChannel0, 0);
  enable();
  MouseRegisters regs;
  regs.ax = kMouseReset;
  int33(regs);
  const size_t start = host_.idle_.size();
  for (int i = 0; i < 200; ++i) {
    MouseRegisters r;
    r.ax = kMouseGetPosition;
    int33(r);
  }
  EXPECT_GT(host_.interruptCalls_, 50);
  // Every poll after the first finds nothing new.
  for (size_t i = start + 1; i < host_.idle_.size(); ++i) EXPECT_TRUE(host_.idle_[i]) << i - start;
}

}  // namespace
}  // namespace dos::testing
