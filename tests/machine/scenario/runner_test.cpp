// SPDX-License-Identifier: MIT
#include "machine/scenario/runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "machine/scenario/checks.h"
#include "tests/machine/host/fake_machine.h"
#include "tests/machine/scenario/replay_fixture.h"
#include "tests/support/file_bytes.h"

namespace machine::scenario {
namespace {

using machine::host::ScriptedHost;
using machine::host::testing::FakeMachine;
using Event = FakeMachine::Event;
using fixture::parsed;
using test_support::readText;

// Plays short scenario texts through the runner against a fake machine and checks the status, the
// failure message and the input events that arrived. A fixture parses the text and lends its fake
// machine to a small program, which polls the host; each poll moves virtual time on and lets
// scenario lines that are due take effect. Nothing waits in real time: the clock is the scripted
// host's, in microseconds, so expected times are exact. Event times are compared relative to the
// program's first call, which must therefore have run before they are read. Some tests pass their
// own program to the runner instead, to end by exception, make sounds or read the start settings.
constexpr int64_t ms = 1000;

// A program on the fake machine: polls `calls` times (forever when negative), then returns `status`.
struct FakeProgram {
  // Borrowed from the fixture, and set before the run because the first thing the program does is
  // attach it.
  FakeMachine* machine = nullptr;
  int64_t origin = -1;  // host time of its first call
  int calls = -1;
  int status = 0;
  int64_t sleepFor = 0;  // one long sleep right after the first call
  std::string output;

  // Attaches the machine, makes one call, then sleeps and prints if asked, and polls. With
  // negative `calls` the loop has no end of its own, so the run is ended from the runner's side.
  int operator()(ScriptedHost& host) {
    host.attach(machine);
    // The first service call moves the clock by one step before input arrives, so adding kStep
    // here makes events of that call come out at time 0.
    origin = host.now() + ScriptedHost::kStep;
    host.service(true);
    if (sleepFor > 0) host.sleepUntil(host.now() + sleepFor);
    if (!output.empty()) host.writeStandardOutput(output.data(), output.size());
    for (int i = 0; calls < 0 || i < calls; ++i) host.service(true);
    return status;
  }
};

// Joins one parsed scenario, a fake machine and the default program. The name "t.scn" given to the
// runner is what failure messages start with.
struct Fixture {
  explicit Fixture(const std::string& text) : runner(parsed(text), "t.scn"), machine(runner.host()) {
    // Points at this fixture's own member, so a copied fixture would still drive the machine of
    // the first one.
    program.machine = &machine;
  }
  Runner::Status run() {
    // The program is called in place through `this`, not copied, so the origin it records can
    // still be read after the run.
    return runner.run([this](ScriptedHost& host) { return program(host); });
  }
  // Works on a copy and leaves the machine's own list in host time. Call it after run(): until
  // then origin is -1.
  std::vector<Event> relative() const {  // event times from the program's start
    std::vector<Event> out = machine.events;
    for (Event& e : out) e.time -= program.origin;
    return out;
  }
  // Members are built in this order, and the machine's constructor needs the runner's host, so
  // runner must stay ahead of machine.
  Runner runner;
  FakeMachine machine;
  FakeProgram program;
};

// Runs a one-line scenario: it holds (`failure` nullptr) or fails with that message.
void expectOneLineOutcome(Fixture& f, const char* line, const char* failure) {
  Runner::Status status = f.run();
  if (failure == nullptr) {
    EXPECT_EQ(status, Runner::kPassed) << line << ": " << f.runner.failure();
  } else {
    EXPECT_EQ(status, Runner::kFailed) << line;
    // The whole message is compared: file, line number, the line as written, then the reason. The
    // number is 1 because the scenario has a single line.
    EXPECT_EQ(f.runner.failure(), std::string("t.scn:1: ") + line + ": " + failure) << line;
  }
}

TEST(Runner, LinesApplyAtTheirVirtualTimesEvenWhileTheProgramSleeps) {
  Fixture f("move 1 1\nwait 500\nmove 2 2\npress left\nwait 1000\n");
  // Longer than the whole scenario, so both later inputs must arrive during this one sleep.
  f.program.sleepFor = 3000 * ms;
  EXPECT_EQ(f.run(), Runner::kPassed) << f.runner.failure();
  EXPECT_FALSE(f.runner.programEnded());
  // A move or press takes 30 ms: the first move ends at 30, the wait at 530, the second move at
  // 560 and the press at 590. The last wait then runs out at 1590.
  EXPECT_EQ(f.relative(),
            (std::vector<Event>{{"move", 0, 1, 1}, {"move", 530 * ms, 2, 2}, {"buttons", 560 * ms, 1, 0}}));
  // The run ends as soon as the last line's time has run out, in the middle of the sleep.
  EXPECT_EQ(f.runner.host().now() - f.program.origin, 1590 * ms);
}

TEST(Runner, GlidesAndDragsMoveInEqualSteps) {
  Fixture f("glide 0 0 2\nmove 0 0\nglide 10 -5 5\ndrag right 1 1 3 3 2\nhold ctrl\nhold alt\nfree ctrl\n");
  // A glide starts from the machine's pointer: from (100, 50) to (0, 0) in 2 steps, the first stop
  // is (50, 25).
  f.machine.shown().cursor.x = 100;  // where the machine has the pointer before any move
  f.machine.shown().cursor.y = 50;
  EXPECT_EQ(f.run(), Runner::kPassed) << f.runner.failure();
  // The drag moves to its start, presses (right is 2), takes its 2 steps and releases. Modifiers
  // are sent as the full set held: ctrl gives 4, alt added gives 12, and freeing ctrl leaves 8.
  std::vector<Event> expected = {
      {"move", 0, 50, 25},  {"move", 0, 0, 0},      {"move", 0, 0, 0},       {"move", 0, 2, -1},
      {"move", 0, 4, -2},   {"move", 0, 6, -3},     {"move", 0, 8, -4},      {"move", 0, 10, -5},
      {"move", 0, 1, 1},    {"buttons", 0, 2, 0},   {"move", 0, 2, 2},       {"move", 0, 3, 3},
      {"buttons", 0, 0, 0}, {"modifiers", 0, 4, 0}, {"modifiers", 0, 12, 0}, {"modifiers", 0, 8, 0},
  };
  std::vector<Event> got = f.relative();
  // Stops the test on a wrong count, since the loop indexes both lists together.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    // Each of these events takes 30 ms, so the event at index 3 is due at 90 ms.
    expected[i].time = int64_t(i) * 30 * ms;
    EXPECT_EQ(got[i], expected[i]) << i;
  }
}

TEST(Runner, StartSettingsReachTheProgram) {
  Fixture f("nomouse\nclock 13:00:00\n");
  // Both values start out different from what is expected, so a program that never ran could not
  // pass.
  bool mouse = true;
  int64_t start = 0;
  Runner::Status status = f.runner.run([&](ScriptedHost& host) {
    mouse = host.mousePresent();
    host.service(true);  // the program's first call sees the scenario's time of day
    start = host.now();
    return 0;
  });
  EXPECT_EQ(status, Runner::kPassed);
  EXPECT_FALSE(mouse);
  // 13:00:00 as microseconds since midnight, 46,800,000,000, which does not fit in 32 bits. The
  // time of day holds at the first call itself, not one step later.
  EXPECT_EQ(start, 13LL * 3600 * 1000000);
}

// The corners are checked before the colours: `0 0 7 4` names (7, 4) as off the screen although
// (0, 1) already has the wrong colour.
TEST(Runner, ScreenChecksReadTheVisiblePage) {
  // The fake page is 8x4; its top row is colour 5, the rest 0, pixel (7, 3) colour 9.
  struct Case {
    const char* line;
    const char* failure;  // nullptr: holds
  } cases[] = {
      {"expect pixel 3 0 5", nullptr},
      {"expect pixel 7 3 9", nullptr},
      {"expect pixel 3 1 5", "expected colour 5, found colour 0 at (3, 1)"},
      {"expect pixels 0 0 7 0 5", nullptr},
      {"expect pixels 0 0 7 1 5", "expected colour 5, found colour 0 at (0, 1)"},
      {"expect count 0 0 7 3 5 8", nullptr},
      {"expect count 0 0 7 3 0 23", nullptr},
      {"expect count 0 0 7 3 5 7", "expected 7 pixels of colour 5, found 8"},
      {"expect count 0 0 7 3 5 >7", nullptr},
      {"expect count 0 0 7 3 5 >8", "expected >8 pixels of colour 5, found 8"},
      {"expect count 0 0 7 3 5 <9", nullptr},
      {"expect count 0 0 7 3 5 <8", "expected <8 pixels of colour 5, found 8"},
      {"expect pixel 8 0 5", "expected a point of the 8x4 screen, found (8, 0)"},
      {"expect pixels 0 0 7 4 5", "expected a point of the 8x4 screen, found (7, 4)"},
      {"expect pixel -1 0 5", "expected a point of the 8x4 screen, found (-1, 0)"},
      {"expect count 8 0 9 1 5 0", "expected a point of the 8x4 screen, found (8, 0)"},
  };
  for (const Case& c : cases) {
    Fixture f(c.line);
    for (int x = 0; x < 8; ++x) f.machine.pixels[size_t(x)] = 5;
    // Pixels are stored row by row, so (7, 3) is 3 * 8 + 7 = 31. With 8 pixels of colour 5 and
    // this one, 23 of the 32 stay 0.
    f.machine.pixels[31] = 9;
    expectOneLineOutcome(f, c.line, c.failure);
  }
}

TEST(Runner, AtAppliesInputAtItsExactTime) {
  // 12.345 ms is 12345 µs. Two lines with the same time share one call and keep their order;
  // unlike plain input lines, they are not spread 30 ms apart.
  Fixture f("at 12.345 move 3 3\nat 12.345 press left\nat 40 release left\nwait 5\n");
  EXPECT_EQ(f.run(), Runner::kPassed) << f.runner.failure();
  EXPECT_EQ(f.relative(), (std::vector<Event>{{"move", 12360, 3, 3},  // the first call at or after it
                                              {"buttons", 12360, 1, 0},
                                              {"buttons", 40 * ms, 0, 0}}));
}

// What the user sees: the cursor drawn over the page by its masks, where the hot spot is.
TEST(Runner, CursorChecksSeeWhatTheHostDraws) {
  struct Case {
    const char* line;
    bool visible;
    const char* failure;  // nullptr: holds
  } cases[] = {
      {"expect seen 5 1 15", true, nullptr},  // the cursor's white pixel at the hot spot
      {"expect seen 6 1 0", true, nullptr},   // its black pixel beside it
      {"expect seen 7 1 5", true, nullptr},   // transparent: the page shows through
      {"expect pixel 5 1 5", true, nullptr},  // the page itself has no cursor
      {"expect seen 5 1 5", true, "expected colour 5 seen, found colour 15"},
      {"expect seen 5 1 5", false, nullptr},
      {"expect seen 5 1 15", false, "expected colour 15 seen, found colour 5 (the cursor is hidden)"},
      {"expect seen 8 1 5", true, "expected a point of the 8x4 screen, found (8, 1)"},
      {"expect cursor shown", true, nullptr},
      {"expect cursor shown", false, "expected the cursor shown, found it hidden"},
      {"expect cursor hidden", false, nullptr},
      {"expect cursor hidden", true, "expected the cursor hidden, found it shown"},
      {"expect cursor at 5 1", false, nullptr},
      {"expect cursor at 4 1", true, "expected the cursor at (4, 1), found (5, 1)"},
  };
  for (const Case& c : cases) {
    Fixture f(c.line);
    for (uint8_t& p : f.machine.pixels) p = 5;
    // A reference into the machine's state, so the settings below are what the checks see.
    machine::host::CursorImage& cursor = f.machine.shown().cursor;
    cursor = {};
    cursor.visible = cursor.shownByDriver = c.visible;
    cursor.x = 5;
    cursor.y = 1;
    // With the hot spot at (5, 1), the image's corner lies at (4, 0): image columns 1, 2 and 3 of
    // row 1 fall on x = 5, 6 and 7 at y = 1.
    cursor.hotX = 1;  // the image's second column and row are under the hot spot
    cursor.hotY = 1;
    // A set screen bit keeps the page's pixel, and the cleared cursor mask adds nothing, so the
    // image starts fully transparent.
    for (uint16_t& row : cursor.screenMask) row = 0xFFFF;
    // The highest bit is column 0, so 0x9FFF clears bits 14 and 13, and 0x4000 below sets bit 14
    // alone. Over page colour 5 that gives 15 at column 1 and 0 at column 2.
    cursor.screenMask[1] = 0x9FFF;  // columns 1 and 2 of the second row are not transparent
    cursor.cursorMask[1] = 0x4000;  // column 1 white, column 2 black
    expectOneLineOutcome(f, c.line, c.failure);
  }
}

TEST(Runner, SoundChecksReadTheSpeakerAtThatMoment) {
  // A beep: 440 Hz for 100 ms, then 880 Hz for 100 ms, then off.
  struct Beeper {
    FakeMachine& machine;
    int operator()(ScriptedHost& host) const {
      host.attach(&machine);
      host.service(true);
      // Read after the first call, the moment scenario times count from, so the tone changes line
      // up with the `at` times.
      const int64_t start = host.now();
      host.speaker(440);
      host.sleepUntil(start + 100 * ms);
      host.speaker(880);
      host.sleepUntil(start + 200 * ms);
      host.speaker(0);
      // Keeps the program alive with the speaker off, so a check after 200 ms finds a running
      // program.
      for (;;) host.service(true);
    }
  };
  // The checks sit close on both sides of each change, at 99.99 and 100.1 ms and at 199.9 and
  // 200.1 ms. The first is made before the program turns the speaker on.
  Fixture f(
      "expect sound off\nat 1 expect sound 440\nat 99.99 expect sound 440\nat 100.1 expect sound 880\n"
      "at 199.9 expect sound 880\nat 200.1 expect sound off\n");
  EXPECT_EQ(f.runner.run(Beeper{f.machine}), Runner::kPassed) << f.runner.failure();
  Fixture g("at 150 expect sound 440\n");
  EXPECT_EQ(g.runner.run(Beeper{g.machine}), Runner::kFailed);
  EXPECT_EQ(g.runner.failure(), "t.scn:1: at 150 expect sound 440: expected 440 Hz, found 880 Hz");
  // 250 ms is past the end of the second tone, and silence gets its own wording instead of a
  // frequency of 0.
  Fixture h("at 250 expect sound 880\n");
  EXPECT_EQ(h.runner.run(Beeper{h.machine}), Runner::kFailed);
  EXPECT_EQ(h.runner.failure(), "t.scn:1: at 250 expect sound 880: expected 880 Hz, found the speaker off");
}

TEST(Runner, CloseIsAQuitRequest) {
  // The default program polls without end, so only the quit request can finish it here. `expect
  // output` with no text means that nothing was printed.
  Fixture f("wait 10\nclose\nexpect exit 0\nexpect output\n");
  EXPECT_EQ(f.run(), Runner::kPassed) << f.runner.failure();
  EXPECT_TRUE(f.runner.programEnded());
  // Checks may follow the end of the program, but input may not: nothing is left to receive it.
  Fixture g("wait 10\nclose\nmove 1 1\n");
  EXPECT_EQ(g.run(), Runner::kFailed);
  EXPECT_EQ(g.runner.failure(), "t.scn:3: move 1 1: the program has already ended, with status 0");
}

TEST(Runner, AFailedExpectationStopsTheScenario) {
  // The message drops the line's indent but keeps its trailing remark, and counts lines from 1.
  Fixture f("move 1 1\n  expect pixel 0 0 3   # must fail\nmove 2 2\n");
  EXPECT_EQ(f.run(), Runner::kFailed);
  EXPECT_EQ(f.runner.failure(),
            "t.scn:2: expect pixel 0 0 3   # must fail: expected colour 3, found colour 0 at (0, 0)");
  EXPECT_EQ(f.machine.events.size(), 1u);  // the second move never happened
}

TEST(Runner, AfterTheProgramEndsChecksSeeItsLastState) {
  struct Case {
    const char* scenario;
    const char* failure;  // nullptr: passes
  } cases[] = {
      {"wait 100\nexpect exit 7\nexpect output hi\\n\nexpect pixel 0 0 0", nullptr},
      {"wait 100\nexpect exit 6", "t.scn:2: expect exit 6: expected exit status 6, found 7"},
      {"wait 100\nexpect running",
       "t.scn:2: expect running: expected the program running, found it ended with status 7"},
      {"wait 100\nexpect output", "t.scn:2: expect output: expected output \"\", found \"hi\\n\""},
      {"wait 100\nmove 1 1", "t.scn:2: move 1 1: the program has already ended, with status 7"},
      {"wait 100\nkey Enter\nexpect exit 7", "t.scn:2: key Enter: the program has already ended"},
  };
  for (const Case& c : cases) {
    Fixture f(c.scenario);
    // Ten polls are over well within the scenario's `wait 100`, so the second line of each case
    // meets a program that has ended.
    f.program.calls = 10;
    f.program.status = 7;
    // A real line break; scenarios and messages write it as a backslash and an n.
    f.program.output = "hi\n";
    Runner::Status status = f.run();
    EXPECT_TRUE(f.runner.programEnded());
    // Holds in the failing cases too: a failed scenario does not hide the program's own status.
    EXPECT_EQ(f.runner.exitStatus(), 7);
    if (c.failure == nullptr) {
      EXPECT_EQ(status, Runner::kPassed) << c.scenario << ": " << f.runner.failure();
    } else {
      EXPECT_EQ(status, Runner::kFailed) << c.scenario;
      // Only the beginning is compared, so a case may leave out the tail of a message.
      EXPECT_EQ(f.runner.failure().substr(0, std::string(c.failure).size()), c.failure);
    }
  }
}

// A long output is shown from a little before where it differs, each text cut short.
TEST(Runner, OutputChecksShowWhereLongTextsDiffer) {
  const std::string same(1000000, 'a');
  // The texts differ at byte 1000000 and are shown from 20 bytes earlier, 999980. The found text
  // is cut to 60 bytes, 20 + 1 + 39, and its length counts from there: 20 + 1 + 100000 = 100021.
  // The expected one has just 21 bytes left and is shown whole.
  const std::string message = checkOutput(ExpectOutput{same + "x"}, same + "b" + std::string(100000, 'c'));
  EXPECT_EQ(message, "expected output \"" + same.substr(0, 20) + "x\", found \"" + same.substr(0, 20) + "b" +
                         std::string(39, 'c') + "\"... (100021 bytes) (from byte 999980)");
}

TEST(Runner, ExitThroughTheRunTimeAndProgramFaults) {
  Fixture exits("wait 10\nexpect exit 0\n");
  EXPECT_EQ(exits.runner.run([](ScriptedHost& host) -> int {
    host.service(true);
    // Leaving by this exception counts as a normal end with the status it carries, not as a fault.
    throw machine::host::ProgramExit{0};
  }),
            Runner::kPassed)
      << exits.runner.failure();

  // The check is due at the first call, while the program is still polling.
  Fixture running("expect exit 0\n");
  running.program.calls = -1;
  EXPECT_EQ(running.run(), Runner::kFailed);
  EXPECT_NE(running.runner.failure().find("found it running"), std::string::npos);

  Fixture faults("wait 10\nexpect exit 0\n");  // the lines after the fault are not played
  EXPECT_EQ(faults.runner.run([](ScriptedHost&) -> int { throw std::runtime_error("boom"); }),
            Runner::kFailed);
  // A fault belongs to no scenario line, so the message has the file name without a number.
  EXPECT_EQ(faults.runner.failure(), "t.scn: the program failed: boom");
}

TEST(Runner, DumpsAndFileChecks) {
  // Removes a dump left by an earlier run, so the one read below must come from this run.
  std::remove("runner_test.pgm");
  {
    std::ofstream out("runner_test.bin", std::ios::binary);
    // The length is given because the second byte is zero, which would end a C string. The block
    // closes the file before the scenario reads it.
    out.write("\x09\x00\x04", 3);
  }
  // The file check compares the size and then only the bytes listed, from the start: the third
  // byte, 04, is not looked at.
  Fixture f(
      "dump runner_test.pgm\n"
      "expect file runner_test.bin 3 09 00\n"
      "expect nofile runner_test.none\n");
  f.machine.pixels[1] = 200;
  EXPECT_EQ(f.run(), Runner::kPassed) << f.runner.failure();
  std::string pgm = readText("runner_test.pgm");
  std::string expected = "P5\n8 4\n255\n" + std::string(32, '\0');
  // The header takes 3 + 4 + 4 = 11 bytes, so pixel 1 is byte 12. The dump holds the colour number
  // itself, 200, as its grey value.
  expected[11 + 1] = char(200);
  EXPECT_EQ(pgm, expected);

  struct Case {
    const char* line;
    const char* failure;
  } cases[] = {
      {"expect file runner_test.bin 4", "expected runner_test.bin of 4 bytes, found 3"},
      {"expect file runner_test.bin 3 09 01", "expected byte 1 of runner_test.bin to be 01, found 00"},
      {"expect file runner_test.none 0", "expected a file runner_test.none, found none"},
      {"expect nofile runner_test.bin", "expected no file runner_test.bin, found one"},
      {"dump no/such/folder.pgm", "cannot write no/such/folder.pgm: No such file or directory"},
      // A FIFO fails each file check at once (a plain open would wait for the other end for good).
      {"expect file runner_test.fifo 0",
       "expected a file runner_test.fifo, found one that cannot be read (not a regular file)"},
      {"expect nofile runner_test.fifo", "expected no file runner_test.fifo, found one (not a regular file)"},
      {"dump runner_test.fifo", "cannot write runner_test.fifo: not a regular file"},
      {"shot runner_test.fifo", "cannot write runner_test.fifo: not a regular file"},
  };
  // mkfifo fails if the name exists, so a leftover from an interrupted run has to go first.
  std::remove("runner_test.fifo");
  ASSERT_EQ(mkfifo("runner_test.fifo", 0600), 0);
  for (const Case& c : cases) {
    Fixture g(c.line);
    EXPECT_EQ(g.run(), Runner::kFailed) << c.line;
    EXPECT_EQ(g.runner.failure(), std::string("t.scn:1: ") + c.line + ": " + c.failure);
  }

  Fixture text("wait 10\ndump runner_test.pgm\n");
  // A width of 0 stands for a screen without pixels, so there is no page to dump.
  text.machine.shown().width = 0;  // text mode
  EXPECT_EQ(text.run(), Runner::kFailed);
  EXPECT_NE(text.runner.failure().find("text mode"), std::string::npos);
  std::remove("runner_test.pgm");
  std::remove("runner_test.bin");
  std::remove("runner_test.fifo");
}

}  // namespace
}  // namespace machine::scenario
