// SPDX-License-Identifier: MIT
// A quit request ends a program exactly once: the calls its destructors make on the way out do
// their work and never throw again, whatever the host keeps saying.
#include <gtest/gtest.h>

#include "machine/dos/interrupts.h"
#include "machine/dos/pc.h"
#include "machine/dos/program.h"
#include "machine/dos/runtime.h"
#include "tests/support/scripted_machine.h"

namespace dos::testing {
namespace {

using machine::host::ProgramExit;

// While set, every service of the host asks to quit (as a signal flag that stays raised would).
bool quitting;
int64_t quitFrom;  // host time from which the host asks, when quitting is false
bool released;
bool afterRelease;
int64_t releaseSlept;

class EndingTest : public test_support::ScriptedMachineTest {
 protected:
  void SetUp() override {
    test_support::ScriptedMachineTest::SetUp();
    quitting = false;
    quitFrom = INT64_MAX;
    released = false;
    afterRelease = false;
    releaseSlept = 0;
    host().setOnService([this] {
      if (quitting || host().now() >= quitFrom) throw ProgramExit{0};
    });
  }
  int run(int (*entry)()) { return dos::runProgram(host(), entry); }
};

// What a toolkit object's destructor may do as the program unwinds: release the speaker and the
// timer vector, and even wait and poll, while the host asks to quit.
struct Releaser {
  ~Releaser() {
    quitting = true;
    dos::nosound();
    dos::setvect(dos::kTimerVector, dos::getvect(dos::kTimerVector));
    const int64_t before = pc().host().now();
    dos::delay(5);
    dos::rand();
    releaseSlept = pc().host().now() - before;
    released = true;
  }
};

int quitWhileRunning() {
  Releaser r;
  quitting = true;
  for (;;) dos::rand();
}

int exitThenQuit() {
  Releaser r;
  dos::exit(3);
}

// Only hardware is released here, with no exception on its way: the request waits for the next call.
struct HardwareReleaser {
  ~HardwareReleaser() {
    quitting = true;
    dos::nosound();
    dos::disable();
    dos::outportb(dos::kTimerMode, 0x36);
    dos::enable();
    released = true;
  }
};

int quitWhileReleasing() {
  { HardwareReleaser r; }
  afterRelease = true;
  dos::rand();
  return 5;
}

int delayAMinute() {
  dos::delay(60000);
  return 5;
}

TEST_F(EndingTest, AQuitEndsOnceAndDestructorsStillUseTheMachine) {
  EXPECT_EQ(run(quitWhileRunning), 0);
  EXPECT_TRUE(released);
  EXPECT_GE(releaseSlept, 5000);
}

TEST_F(EndingTest, AQuitDuringExitKeepsTheProgramsStatus) {
  EXPECT_EQ(run(exitThenQuit), 3);
  EXPECT_TRUE(released);
  EXPECT_GE(releaseSlept, 5000);
}

TEST_F(EndingTest, AQuitDuringAReleaseIsTakenAtTheNextCall) {
  EXPECT_EQ(run(quitWhileReleasing), 0);
  EXPECT_TRUE(released);
  EXPECT_TRUE(afterRelease);
}

TEST_F(EndingTest, AQuitCutsADelayShort) {
  const int64_t start = host().now();
  quitFrom = start + 100000;
  host().setWakeTime(quitFrom);
  EXPECT_EQ(run(delayAMinute), 0);
  EXPECT_LT(host().now() - start, 1000000);
}

}  // namespace
}  // namespace dos::testing
