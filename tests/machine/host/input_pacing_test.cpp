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

TEST(ButtonHold, HoldsTheShortestTimeThenUntilTheProgramReadsOrTheLongestTime) {
  ButtonHold hold;
  EXPECT_FALSE(hold.holding(0, 0));  // nothing changed yet

  hold.changed(1000, 7);
  // Read at once: still the shortest hold.
  EXPECT_TRUE(hold.holding(1000 + ButtonHold::kShortest - 1, 8));
  EXPECT_FALSE(hold.holding(1000 + ButtonHold::kShortest, 8));
  // Not read: held until the longest time.
  EXPECT_TRUE(hold.holding(1000 + ButtonHold::kShortest, 7));
  EXPECT_TRUE(hold.holding(1000 + ButtonHold::kLongest - 1, 7));
  EXPECT_FALSE(hold.holding(1000 + ButtonHold::kLongest, 7));

  // A host waiting on the hold looks again at its end, and never sooner than a millisecond.
  EXPECT_EQ(hold.lookAgain(1000), 1000 + ButtonHold::kShortest);
  EXPECT_EQ(hold.lookAgain(1000 + ButtonHold::kShortest), 2000 + ButtonHold::kShortest);
}

}  // namespace
}  // namespace machine::host
