// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>

#include "machine/scenario/runner.h"
#include "tests/machine/scenario/replay_fixture.h"
#include "tests/support/file_bytes.h"
#include "tools/replay/demo_program.h"

namespace machine::scenario {
namespace {

using test_support::readText;

struct Outcome {
  std::string middle, end, output;
  std::vector<machine::host::ScriptedHost::SpeakerChange> speaker;
};

// One run of the demo in this process; the machine is reset between runs only by starting the program.
Outcome runDemo() {
  const char* text =
      "wait 100\n"
      "drag left 10 10 300 200 37\n"
      "type s\n"
      "wait 200\n"
      "dump determinism_a.pgm\n"
      "glide 5 400 13\n"
      "press right\n"
      "glide 600 20 29\n"
      "type hello\n"
      "dump determinism_b.pgm\n";
  Scenario s;
  ParseError e;
  EXPECT_TRUE(parseScenario(text, s, e)) << e.message;
  Runner runner(std::move(s), "determinism");
  EXPECT_EQ(runner.run(replay::demoMain), Runner::kPassed) << runner.failure();
  Outcome o{readText("determinism_a.pgm"), readText("determinism_b.pgm"), runner.host().standardOutput(),
            runner.host().speakerLog()};
  std::remove("determinism_a.pgm");
  std::remove("determinism_b.pgm");
  return o;
}

TEST(Determinism, OneScenarioRunTwiceGivesTheSamePagesOutputAndSound) {
  Outcome first = runDemo(), second = runDemo();
  ASSERT_EQ(first.middle.size(), 15u + 640 * 480);
  EXPECT_TRUE(first.middle == second.middle);
  EXPECT_TRUE(first.end == second.end);
  EXPECT_NE(first.middle, first.end);  // the run drew between the dumps
  EXPECT_EQ(first.output, "hello");
  EXPECT_EQ(first.output, second.output);
  ASSERT_EQ(first.speaker.size(), 2u);
  ASSERT_EQ(second.speaker.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(first.speaker[i].time, second.speaker[i].time);
    EXPECT_EQ(first.speaker[i].hz, second.speaker[i].hz);
  }
  // The demo's 100 ms beep, plus the few machine calls around the delay.
  EXPECT_GE(first.speaker[1].time - first.speaker[0].time, 100000);
  EXPECT_LT(first.speaker[1].time - first.speaker[0].time, 101000);
}

}  // namespace
}  // namespace machine::scenario
