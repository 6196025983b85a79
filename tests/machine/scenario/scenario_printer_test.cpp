// SPDX-License-Identifier: MIT
// The language's two sides agree: every kind of step printed and parsed again is the same step, at
// the same time, so a recording replays what was recorded.
#include "machine/scenario/scenario_printer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "machine/scenario/scenario.h"
#include "tests/machine/scenario/replay_fixture.h"

namespace machine::scenario {
namespace {

using fixture::parsed;

// Every byte a program can print but the one that ends a C string, ending in a blank.
std::string everyByte() {
  std::string text;
  for (int c = 1; c < 256; ++c) text += char(c);
  return text + "\\ #  ";
}

std::vector<std::variant<Input, Check>> everyKindOfStep() {
  ExpectFile withBytes{"pic.cut", 86, {0x00, 0x7f, 0xff}};
  return {
      Input{Move{-32768, 32767}},
      Input{GlideStep{12, 34, 1, 1}},
      Input{Press{1}},
      Input{Press{4}},
      Input{Release{2}},
      Input{Key{28, 13}},   // named: Enter
      Input{Key{30, 'a'}},  // typed
      Input{Key{43, '|'}},
      Input{Key{57, ' '}},  // a space is written by its numbers
      Input{Key{0, 0}},
      Input{Key{200, 255}},
      Input{Hold{0x03}},  // both Shift keys
      Input{Hold{0x02}},
      Input{Free{0x40}},
      Input{Close{}},
      Check{Dump{"page.dump"}},
      Check{Shot{"out/shot.png"}},
      Check{ExpectPixels{{5, 6, 5, 6}, 15}},
      Check{ExpectPixels{{0, 0, 639, 479}, 0}},
      Check{ExpectCount{{1, 2, 3, 4}, 7, '=', 12}},
      Check{ExpectCount{{1, 2, 3, 4}, 7, '<', 0}},
      Check{ExpectCount{{1, 2, 3, 4}, 7, '>', int64_t(1) << 32}},
      Check{ExpectSeen{320, 240, 255}},
      Check{ExpectCursorShown{true}},
      Check{ExpectCursorShown{false}},
      Check{ExpectCursorAt{-1, 479}},
      Check{ExpectSound{0}},
      Check{ExpectSound{1193182}},
      Check{ExpectExit{-2147483647 - 1}},
      Check{ExpectRunning{}},
      Check{withBytes},
      Check{ExpectFile{"empty", 0, {}}},
      Check{ExpectNoFile{"../up.cut"}},
      Check{ExpectOutput{""}},
      Check{ExpectOutput{" leading blank, # no comment"}},
      Check{ExpectOutput{everyByte()}},
  };
}

std::string printed(const std::variant<Input, Check>& step) {
  return std::visit([](const auto& s) { return printStep(s); }, step);
}

TEST(ScenarioPrinter, EveryKindOfStepReadsBackAsItWasPrinted) {
  std::set<size_t> inputKinds, checkKinds;
  int64_t time = 0;
  for (const auto& step : everyKindOfStep()) {
    time += 1234567;  // µs: a time with every decimal of the millisecond
    const std::string line = printAt(time, printed(step));
    const Scenario s = parsed(line + "\n");
    ASSERT_EQ(s.actions.size(), 1u) << line;
    EXPECT_EQ(s.actions[0].time, time) << line;
    EXPECT_TRUE(s.actions[0].what == step) << line;
    if (const Input* input = std::get_if<Input>(&step)) inputKinds.insert(input->index());
    if (const Check* check = std::get_if<Check>(&step)) checkKinds.insert(check->index());
  }
  // A kind of step added to the language without a case here fails the test.
  EXPECT_EQ(inputKinds.size(), std::variant_size_v<Input>);
  EXPECT_EQ(checkKinds.size(), std::variant_size_v<Check>);
}

// The start's time of day and its day, whatever offset the date is written with.
TEST(ScenarioPrinter, TheClockReadsBackToTheSameStartAndDay) {
  const struct {
    int64_t timeOfDay, midnightEpoch, preferredOffset;
  } cases[] = {
      {0, 1766275200, 0},                             // 2025-12-21 at UTC midnight
      {8LL * 3600 * 1000000 + 20, 1766268000, 7200},  // a day two hours east of UTC
      {86399999999, 1766293200, -18000},              // the last µs of a day five hours west
      {1, 1766275200 + 1800, 3600},                   // an offset of half an hour, preferred one hour
  };
  for (const auto& c : cases) {
    const std::string line = printClock(c.timeOfDay, c.midnightEpoch, c.preferredOffset);
    const Scenario s = parsed(line + "\n");
    EXPECT_EQ(s.startTime, c.timeOfDay) << line;
    EXPECT_EQ(s.midnightEpoch, c.midnightEpoch) << line;
  }
  // A first call that came just after midnight still starts on the day the program started.
  const Scenario late = parsed(printClock(86400000000 + 5, 1766275200, 0) + "\n");
  EXPECT_EQ(late.startTime, 86399999999);
  EXPECT_EQ(late.midnightEpoch, 1766275200);
}

}  // namespace
}  // namespace machine::scenario
