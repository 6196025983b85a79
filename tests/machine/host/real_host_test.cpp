// SPDX-License-Identifier: MIT
// The core of the real hosts, on a clock and an event source of the test's own: how input reaches a
// polling program, what an idle host waits for, and when it presents.
#include "machine/host/real_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/machine/host/fake_machine.h"

namespace machine::host::testing {
namespace {

// A host whose events are queued by the test, whose clock moves only when it waits, and which
// records its waits and presents.
class TestHost final : public RealHost {
 public:
  struct Wait {
    int64_t until;
    bool forPresent;
  };

  void displayOpened(int, int) override { displayShown(true); }
  void displayClosed() override { displayShown(false); }
  void speaker(unsigned) override {}
  void writeStandardOutput(const char*, size_t) override {}

  int64_t t = 0;
  std::function<void()> events;  // queues the host's events at its next look
  bool allowed = true;           // whether the display takes a present now
  std::vector<Wait> waits;
  std::vector<int64_t> shows;
  int64_t wakeAfter = 1000;  // how long an unlimited wait lasts (input came)
  bool quit = false;         // a quit request (the window closed) waits in the host

  using RealHost::queueKey;
  using RealHost::queueMove;
  using RealHost::queuePointer;

 private:
  int64_t elapsed() override { return t; }
  void takeEvents(int64_t) override {
    if (events) std::exchange(events, nullptr)();
  }
  bool presentAllowed(int64_t, bool whole) override { return whole || allowed; }
  void show(const Frame&, bool, int64_t at) override { shows.push_back(at); }
  bool waitIdle(int64_t now, int64_t until, bool forPresent) override {
    waits.push_back({until, forPresent});
    t = until == INT64_MAX ? now + wakeAfter : std::max(now, until);
    return true;
  }
  void nap(int64_t, int64_t until, bool) override { t = until; }
  void checkQuit() override {
    if (std::exchange(quit, false)) throw ProgramExit{0};
  }
};

// A FakeMachine that counts the program's mouse reads and tells a timer deadline.
class PollingMachine final : public Machine {
 public:
  explicit PollingMachine(Host& host) : fake(host) {}
  Frame frame() override {
    Frame f = fake.frame();
    f.generation = generation;
    return f;
  }
  void pointerMoved(int x, int y) override {
    fake.pointerMoved(x, y);
    this->x = x;
    this->y = y;
  }
  void buttonsChanged(unsigned b) override {
    fake.buttonsChanged(b);
    buttons = b;
  }
  void keyTyped(uint8_t scanCode, uint8_t character) override { fake.keyTyped(scanCode, character); }
  void modifiersChanged(uint8_t flags) override { fake.modifiersChanged(flags); }
  uint64_t buttonReads() override { return reads; }
  int64_t nextTimerInterrupt() override { return timerDue; }

  // What the program sees at one mouse read.
  struct Seen {
    int x, y;
    unsigned buttons;
    bool operator==(const Seen&) const = default;
  };
  Seen read() {
    ++reads;
    return {x, y, buttons};
  }

  FakeMachine fake;
  int x = -1, y = -1;
  unsigned buttons = 0;
  uint64_t reads = 0;
  uint64_t generation = 1;
  int64_t timerDue = INT64_MAX;
};

class RealHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.attach(&machine);
    host.displayOpened(8, 4);
  }
  // One pass of a polling loop: the program reads the mouse, then the host is serviced, and a little
  // time passes. The states the program saw, without repeats.
  void poll(int passes, bool idle = false) {
    for (int i = 0; i < passes; ++i) {
      const PollingMachine::Seen s = machine.read();
      if (seen.empty() || !(seen.back() == s)) seen.push_back(s);
      host.service(idle);
      host.t += 100;
    }
  }
  // Enough idle services for the host to block.
  void goIdle() {
    for (int i = 0; i < IdleRun::kCallsBeforeWaiting && host.waits.empty(); ++i) host.service(true);
  }

  TestHost host;
  PollingMachine machine{host};
  std::vector<PollingMachine::Seen> seen;
};

// A drag sent with no pause between press, move and release: the program sees the button down at the
// start, then down at the end point, and only then up there (a line drawn to the release point).
TEST_F(RealHostTest, AQuickDragKeepsItsLastStretch) {
  host.events = [&] {
    host.queuePointer(1, 1, 0);
    host.queuePointer(1, 1, 1);
    host.queueMove(5, 2);
    host.queueMove(6, 3);  // moves in a row: only the last position matters
    host.queuePointer(6, 3, 0);
    host.queueKey(0x1C, 13);  // waits behind the release
  };
  poll(2000);
  const std::vector<PollingMachine::Seen> expected = {
      {-1, -1, 0}, {1, 1, 0}, {1, 1, 1}, {6, 3, 1}, {6, 3, 0}};
  EXPECT_EQ(seen, expected);
  ASSERT_FALSE(machine.fake.events.empty());
  EXPECT_EQ(machine.fake.events.back(),
            (FakeMachine::Event{"key", machine.fake.events.back().time, 0x1C, 13}));
}

// A program that is busy (not reading the mouse) keeps a click waiting however long it works.
TEST_F(RealHostTest, ABusyProgramLosesNoClick) {
  host.events = [&] {
    host.queuePointer(2, 2, 1);
    host.queuePointer(2, 2, 0);
  };
  for (int i = 0; i < 1000; ++i) {
    host.service(false);
    host.t += 1000;  // a second of work without a read
  }
  poll(500);
  const std::vector<PollingMachine::Seen> expected = {{2, 2, 0}, {2, 2, 1}, {2, 2, 0}};
  EXPECT_EQ(seen, expected);
}

// A read of the position alone followed by a sleep (an animation checking the pointer before it waits
// for the retrace) is no look at the button: the program's own test after the sleep still finds a
// quick click's press.
TEST_F(RealHostTest, AReadBeforeASleepKeepsAQuickClick) {
  host.events = [&] {
    host.queuePointer(2, 2, 0);
    host.queuePointer(2, 2, 1);
    host.queuePointer(2, 2, 0);
  };
  // Polls until the press has gone to the machine, unread.
  for (int i = 0; i < 2000 && machine.buttons == 0; ++i) poll(1);
  ASSERT_EQ(machine.buttons, 1u);
  machine.read();  // the animation's look at the pointer
  host.sleepUntil(host.now() + 16000);
  poll(200);
  const std::vector<PollingMachine::Seen> expected = {{-1, -1, 0}, {2, 2, 0}, {2, 2, 1}, {2, 2, 0}};
  EXPECT_EQ(seen, expected);
}

// What an idle host waits for: the machine's next noticeable timer interrupt, else nothing but input
// (no wake-up of fixed length); a handler's own calls never block.
TEST_F(RealHostTest, AnIdleHostWaitsForTheNextThingThatCanChange) {
  struct Case {
    const char* what;
    int64_t timerIn;  // µs from now; -1 for none
    int64_t expectedIn;
  };
  const Case cases[] = {
      {"nothing to wait for", -1, -1},
      {"a timer interrupt the program notices", 54925, 54925},
  };
  for (const Case& c : cases) {
    host.waits.clear();
    host.service(false);  // something new: the idle run starts again
    machine.timerDue = c.timerIn < 0 ? INT64_MAX : host.now() + c.timerIn;
    const int64_t start = host.t;
    for (int i = 0; i < 10 * IdleRun::kCallsBeforeWaiting; ++i) host.serviceInterrupt();
    EXPECT_TRUE(host.waits.empty()) << c.what;
    goIdle();
    ASSERT_EQ(host.waits.size(), 1u) << c.what;
    EXPECT_EQ(host.waits[0].until, c.expectedIn < 0 ? INT64_MAX : start + c.expectedIn) << c.what;
  }
}

// After a wake that brought no input (a timer interrupt), a program back in its idle loop blocks again
// after a few polls in a row with nothing new shown, even after the call that found the tick and a
// frame drawn then; one that draws while it polls is at work and gets the whole run.
TEST_F(RealHostTest, AfterAWakeWithNoInputTheHostBlocksOnceTheProgramSettles) {
  struct Case {
    int drawsAt;  // the idle poll after which the program draws: -1 never, 0 before its polls
    bool drawsEveryPoll;
    int callsBeforeBlocking;
  };
  const Case cases[] = {{-1, false, IdleRun::kCallsAfterWake},
                        {0, false, IdleRun::kCallsAfterWake},
                        {3, false, 3 + IdleRun::kCallsAfterWake},
                        {-1, true, IdleRun::kCallsBeforeWaiting}};
  for (const Case& c : cases) {
    host.waits.clear();
    host.service(false);
    machine.timerDue = host.now() + 50000;
    goIdle();
    ASSERT_EQ(host.waits.size(), 1u);
    machine.timerDue = host.now() + 50000;
    host.service(false);  // the program reads the tick
    if (c.drawsAt == 0) ++machine.generation;
    int calls = 0;
    while (host.waits.size() == 1 && calls < 10 * IdleRun::kCallsBeforeWaiting) {
      host.service(true);
      ++calls;
      if (c.drawsEveryPoll || calls == c.drawsAt) ++machine.generation;
    }
    EXPECT_EQ(calls, c.callsBeforeBlocking) << c.drawsAt << c.drawsEveryPoll;
  }
}

// What the program drew before it went idle is shown before the host blocks, or the block ends when
// the display takes the present.
TEST_F(RealHostTest, AChangeIsShownBeforeTheHostBlocks) {
  poll(1);
  goIdle();
  const size_t shown = host.shows.size();
  for (bool allowed : {true, false}) {
    host.allowed = allowed;
    host.waits.clear();
    host.service(false);
    ++machine.generation;  // the program draws, then polls without news
    goIdle();
    ASSERT_FALSE(host.waits.empty());
    EXPECT_EQ(host.waits[0].forPresent, !allowed) << allowed;
  }
  EXPECT_EQ(host.shows.size(), shown + 1);
}

// The window closed while the program waited (idle, or in a sleep), with a key typed just before: the
// program ends as that wait returns, without going on to act on the key.
TEST_F(RealHostTest, AQuitThatComesDuringAWaitEndsTheProgramAsItReturns) {
  for (bool sleeping : {false, true}) {
    host.waits.clear();
    host.service(false);
    if (!sleeping) goIdle();
    host.events = [&] {
      host.queueKey(0x1C, 13);
      host.quit = true;
    };
    int status = -1;
    try {
      if (sleeping)
        host.sleepUntil(host.now() + 50000);
      else
        host.service(true);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    EXPECT_EQ(status, 0) << (sleeping ? "sleeping" : "idle");
  }
}

// A program waiting for a key polls without reading the mouse: a click (at a new position) and the
// keys typed after it are not held for the mouse's sake for long; the keys arrive.
TEST_F(RealHostTest, KeysBehindAClickReachAProgramThatReadsOnlyTheKeyboard) {
  host.events = [&] {
    host.queuePointer(3, 3, 1);
    host.queuePointer(3, 3, 0);
    host.queueKey(0x1E, 'a');
  };
  for (int i = 0; i < 5000; ++i) {
    host.service(true);
    host.t += 100;
  }
  ASSERT_FALSE(machine.fake.events.empty());
  EXPECT_EQ(machine.fake.events.back(),
            (FakeMachine::Event{"key", machine.fake.events.back().time, 0x1E, 'a'}));
}

// A change that could not be shown yet and is undone (the cursor back where the window shows it)
// leaves nothing to show: the idle host waits for input alone, not for the display.
TEST_F(RealHostTest, AChangeUndoneBeforeItIsShownLeavesNoPresentToWaitFor) {
  CursorImage& cursor = machine.fake.shown().cursor;
  cursor.visible = true;
  poll(1);
  goIdle();
  host.allowed = false;
  cursor.x += 4;
  host.t += 2000;
  host.service(false);  // the cursor moved; the display takes no present now
  cursor.x -= 4;
  host.waits.clear();
  goIdle();
  ASSERT_FALSE(host.waits.empty());
  EXPECT_FALSE(host.waits[0].forPresent);
}

}  // namespace
}  // namespace machine::host::testing
