// SPDX-License-Identifier: MIT
#include "machine/host/scripted/scripted_host.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/machine/host/fake_machine.h"

namespace machine::host {
namespace {

using testing::FakeMachine;

TEST(ScriptedHost, ClockStartsAtTheGivenTimeAndMovesOnlyWhenTheProgramCalls) {
  ScriptedHost host(ScriptedHost::kEightOClock + 5);
  EXPECT_EQ(host.now(), ScriptedHost::kEightOClock + 5);
  EXPECT_EQ(host.now(), ScriptedHost::kEightOClock + 5);  // reading the clock is not a call
  host.service(true);
  host.service(false);
  EXPECT_EQ(host.now(), ScriptedHost::kEightOClock + 5 + 2 * ScriptedHost::kStep);
  EXPECT_EQ(host.serviceCount(), 2u);

  host.sleepUntil(ScriptedHost::kEightOClock + 1000000);
  EXPECT_EQ(host.now(), ScriptedHost::kEightOClock + 1000000);
  host.sleepUntil(ScriptedHost::kEightOClock);  // never backwards
  EXPECT_EQ(host.now(), ScriptedHost::kEightOClock + 1000000);
  EXPECT_EQ(ScriptedHost().now(), 8LL * 3600 * 1000000);
}

TEST(ScriptedHost, LongSleepStopsAtEachWakeTimeTheHookAsksFor) {
  ScriptedHost host(0);
  std::vector<int64_t> seen;
  // Like a scenario with a line every 250 ms: each run of the hook asks for the next one.
  host.setWakeTime(250);
  host.setOnService([&] {
    seen.push_back(host.now());
    if (host.now() < 1000) host.setWakeTime(host.now() + 250);
  });
  host.sleepUntil(1100);
  EXPECT_EQ(seen, (std::vector<int64_t>{250, 500, 750, 1000, 1100}));
  EXPECT_EQ(host.now(), 1100);

  // A wake time already past or beyond the sleep does not stop it.
  seen.clear();
  host.setWakeTime(50);
  host.sleepUntil(2000);
  host.setWakeTime(5000);
  host.sleepUntil(3000);
  EXPECT_EQ(seen, (std::vector<int64_t>{2000, 3000}));
}

// A quit request (the window closed) ends the program with status 0 at its next call, once; one the
// hook makes at a wake time ends a long sleep there.
TEST(ScriptedHost, AQuitRequestEndsTheProgramAtTheCallWhereItIsSeen) {
  ScriptedHost host(0);
  const auto exitStatus = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  };
  host.requestQuit();
  EXPECT_EQ(exitStatus([&] { host.service(true); }), 0);
  EXPECT_EQ(exitStatus([&] { host.service(true); }), -1);  // once only

  std::vector<int64_t> seen;
  host.setWakeTime(250);
  host.setOnService([&] {
    seen.push_back(host.now());
    host.setWakeTime(host.now() + 250);
    if (host.now() == 500) host.requestQuit();
  });
  EXPECT_EQ(exitStatus([&] { host.sleepUntil(2000); }), 0);
  EXPECT_EQ(host.now(), 500);
  EXPECT_EQ(seen, (std::vector<int64_t>{250, 500}));
}

TEST(ScriptedHost, HookNeverRunsInsideItselfAndRecoversFromAThrow) {
  ScriptedHost host(0);
  int depth = 0, runs = 0;
  bool doThrow = true;
  host.setOnService([&] {
    ++runs;
    ++depth;
    EXPECT_EQ(depth, 1);
    int64_t before = host.now();
    host.service(true);  // a machine call made by the hook itself
    host.sleepUntil(before + 500);
    EXPECT_EQ(host.now(), before);  // neither moves the clock under the hook
    --depth;
    if (doThrow) {
      doThrow = false;
      throw std::runtime_error("end");
    }
  });
  EXPECT_THROW(host.service(true), std::runtime_error);
  depth = 0;
  host.service(true);  // runs again after the throw
  EXPECT_EQ(runs, 2);
}

TEST(ScriptedHost, InputReachesTheMachineAtOnce) {
  ScriptedHost host(0);
  FakeMachine machine(host);
  host.movePointer(1, 2);  // before attach: no machine to take it
  host.attach(&machine);
  host.service(true);
  host.movePointer(3, 4);
  host.setButtons(5);
  host.typeKey(28, 13);
  host.setModifiers(8);
  using E = FakeMachine::Event;
  int64_t t = ScriptedHost::kStep;
  EXPECT_EQ(
      machine.events,
      (std::vector<E>{{"move", t, 3, 4}, {"buttons", t, 5, 0}, {"key", t, 28, 13}, {"modifiers", t, 8, 0}}));
  EXPECT_EQ(host.frame().cursor.x, 3);
}

TEST(ScriptedHost, SpeakerLogKeepsChangesWithTheirTimes) {
  ScriptedHost host(1000);
  host.speaker(440);
  host.service(true);
  host.speaker(440);  // no change
  host.sleepUntil(5000);
  host.speaker(0);
  host.speaker(0);
  host.speaker(880);
  ASSERT_EQ(host.speakerLog().size(), 3u);
  EXPECT_EQ(host.speakerLog()[0].time, 1000);
  EXPECT_EQ(host.speakerLog()[0].hz, 440u);
  EXPECT_EQ(host.speakerLog()[1].time, 5000);
  EXPECT_EQ(host.speakerLog()[1].hz, 0u);
  EXPECT_EQ(host.speakerLog()[2].hz, 880u);
}

// The program's output goes to the real stdout and stderr at once and is kept for the checks.
TEST(ScriptedHost, KeepsStandardOutputAndDisplayState) {
  ScriptedHost host;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  host.writeStandardOutput("a\0b", 3);
  host.writeStandardOutput("\n", 1);
  host.writeStandardError("no file\n", 8);
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(host.standardOutput(), std::string("a\0b\n", 4));
  EXPECT_EQ(out, std::string("a\0b\n", 4));
  EXPECT_EQ(host.standardError(), "no file\n");
  EXPECT_EQ(err, "no file\n");
  host.displayOpened(320, 200);
  EXPECT_TRUE(host.displayOpen());
  EXPECT_EQ(host.displayWidth(), 320);
  host.displayClosed();
  EXPECT_FALSE(host.displayOpen());
}

}  // namespace
}  // namespace machine::host

namespace machine::host {
namespace {

// Before any host is installed (build tools), the headless host's clock reads the local time of day.
TEST(HeadlessHost, ClockReadsTheLocalTimeOfDay) {
  install(nullptr);
  constexpr int64_t kDay = int64_t(86400) * 1000000, kSlack = int64_t(3) * 1000000;
  const LocalDay day = localDayNow();
  const int64_t apart = ((current().now() - day.timeOfDay) % kDay + kDay) % kDay;
  EXPECT_TRUE(apart < kSlack || apart > kDay - kSlack) << apart << " µs from the time of day";
  install(nullptr);
}

// The local day: a midnight by the local clock and the time since it, adding up to the time now.
TEST(HeadlessHost, LocalDayAddsUpToTheTimeNow) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const LocalDay day = localDayNow();
    if (std::time(nullptr) != before) continue;  // the second turned meanwhile
    EXPECT_EQ(day.midnightEpoch * 1000000 + day.timeOfDay, int64_t(before) * 1000000);
    EXPECT_GE(day.timeOfDay, 0);
    EXPECT_LT(day.timeOfDay, int64_t(86400) * 1000000);
    // The midnight is one by the local clock (an hour off on the day the clock changes).
    const std::time_t midnight = std::time_t(day.midnightEpoch);
    std::tm then{}, now{};
    localtime_r(&midnight, &then);
    localtime_r(&before, &now);
    EXPECT_EQ(then.tm_min * 60 + then.tm_sec, 0);
    if (then.tm_isdst == now.tm_isdst) {
      EXPECT_EQ(then.tm_hour, 0);
    }
    return;
  }
  FAIL() << "the clock's second kept turning";
}

}  // namespace
}  // namespace machine::host
