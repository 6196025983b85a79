// SPDX-License-Identifier: MIT
#include "machine/host/input_pacing.h"

#include <gtest/gtest.h>

namespace machine::host {
namespace {

TEST(IdleRun, BlocksAfterEnoughIdleCallsOrTimeAndStartsAgainOnNews) {
  IdleRun run;
  for (int i = 1; i < IdleRun::kCallsBeforeWaiting; ++i) EXPECT_FALSE(run.service(true, 0)) << i;
  EXPECT_TRUE(run.service(true, 0));
  EXPECT_TRUE(run.service(true, 0));  // stays long enough until something new comes

  EXPECT_FALSE(run.service(false, 10));
  EXPECT_FALSE(run.service(true, 10));
  EXPECT_FALSE(run.service(true, 10 + IdleRun::kTimeBeforeWaiting - 1));
  EXPECT_TRUE(run.service(true, 10 + IdleRun::kTimeBeforeWaiting));

  run.end();
  EXPECT_FALSE(run.service(true, 100000));
}

// After a wake with no input, a few idle calls in a row with nothing shown are enough, through calls
// that found something (the tick read); until input comes.
TEST(IdleRun, AfterAWakeAFewSettledCallsAreEnoughUntilInputComes) {
  IdleRun run;
  run.woke();
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_FALSE(run.service(false, 0));  // the tick it woke for, read
    for (int i = 1; i < IdleRun::kCallsAfterWake; ++i) {
      if (pass == 1 && i == 3) run.shown();  // drew a frame: settling starts again
      EXPECT_FALSE(run.service(true, 0)) << pass << " " << i;
    }
    if (pass == 1) {
      for (int i = 0; i < 2; ++i) EXPECT_FALSE(run.service(true, 0)) << i;  // eight from the frame on
    }
    EXPECT_TRUE(run.service(true, 0)) << pass;
  }
  run.end();
  int calls = 1;
  while (!run.service(true, 0)) ++calls;
  EXPECT_EQ(calls, IdleRun::kCallsBeforeWaiting);
}

TEST(ButtonHold, HoldsTheShortestTimeThenUntilTheProgramReads) {
  ButtonHold hold;
  EXPECT_FALSE(hold.holding(0, 0));  // nothing changed yet

  hold.changed(1000, 7);
  // Read at once: still the shortest hold, and that read does not count after it.
  EXPECT_TRUE(hold.holding(1000 + ButtonHold::kShortest - 1, 8));
  EXPECT_TRUE(hold.holding(1000 + ButtonHold::kShortest, 8));
  // Read after it: the next state may go.
  EXPECT_FALSE(hold.holding(1000 + ButtonHold::kShortest + 1, 9));
  hold.changed(1000, 7);
  // Not read while the program works or sleeps: held however long that takes.
  EXPECT_TRUE(hold.holding(1000 + 10 * ButtonHold::kLongest, 7));
  // Not read while it polls without finding anything new: held kLongest from then.
  const int64_t idle = 2000 + 10 * ButtonHold::kLongest;
  hold.programIdle(idle);
  hold.programIdle(idle + 5000);  // the first idle moment counts
  EXPECT_TRUE(hold.holding(idle + ButtonHold::kLongest - 1, 7));
  EXPECT_FALSE(hold.holding(idle + ButtonHold::kLongest, 7));

  // A new change starts again.
  hold.changed(idle + ButtonHold::kLongest, 9);
  EXPECT_TRUE(hold.holding(idle + 2 * ButtonHold::kLongest, 9));

  // A host waiting on the hold looks again at its end, and never sooner than a millisecond.
  ButtonHold fresh;
  fresh.changed(1000, 0);
  EXPECT_EQ(fresh.lookAgain(1000), 1000 + ButtonHold::kShortest);
  EXPECT_EQ(fresh.lookAgain(1000 + ButtonHold::kShortest), 2000 + ButtonHold::kShortest);
}

}  // namespace
}  // namespace machine::host
