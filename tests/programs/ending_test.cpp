// SPDX-License-Identifier: MIT
// How each program leaves the screen when it ends on its own: Quit (paintbox's Main/Quit, cutedit's
// "exit", the tour's Quit) and a missing mouse driver close the display, back to text mode, except
// cutedit without a mouse, which stays in graphics mode. Replay's checks cannot tell text mode from a
// display left open once the program has ended, so this asks the host.
#include <gtest/gtest.h>

#include <string>

#include "cutedit/entry.h"
#include "machine/scenario/runner.h"
#include "machine/scenario/scenario.h"
#include "paintbox/entry.h"
#include "tests/support/scratch_folder.h"
#include "tour/entry.h"

namespace {

struct Case {
  const char* what;
  int (*entry)();
  const char* scenario;  // ends with the program's exit status checked
  bool displayOpen;
};

const Case kCases[] = {
    {"paintbox_quit", paintbox::main,
     "wait 1500\nmove 10 5\npress left\nglide 30 49 3\nrelease left\nwait 1000\n"
     "expect exit 0\nexpect cursor hidden\n",
     false},
    {"paintbox_no_mouse", paintbox::main, "nomouse\nwait 1500\nexpect exit 0\n", false},
    {"cutedit_exit", cutedit::main, "wait 1500\nclick left 54 193\nwait 100\nexpect exit 0\n", false},
    {"cutedit_no_mouse", cutedit::main, "nomouse\nwait 1500\nexpect exit 1\n", true},
    {"tour_quit", tour::main, "wait 1500\nclick left 57 164\nwait 100\nexpect exit 0\nexpect cursor hidden\n",
     false},
    {"tour_no_mouse", tour::main, "nomouse\nwait 1500\nexpect exit 1\n", false},
};

class EndingTest : public ::testing::TestWithParam<Case> {
 protected:
  test_support::ScratchFolder folder_{"ending"};
};

TEST_P(EndingTest, LeavesTheDisplayAsItShould) {
  const Case& c = GetParam();
  machine::scenario::Scenario scenario;
  machine::scenario::ParseError parseError;
  ASSERT_TRUE(machine::scenario::parseScenario(c.scenario, scenario, parseError)) << parseError.message;
  machine::scenario::Runner runner(std::move(scenario), c.what);
  ASSERT_EQ(runner.run(c.entry), machine::scenario::Runner::kPassed) << runner.failure();
  EXPECT_EQ(runner.host().displayOpen(), c.displayOpen);
}

INSTANTIATE_TEST_SUITE_P(Programs, EndingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.what);
                         });

}  // namespace
