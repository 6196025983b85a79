// The vertical retrace wait follows the display's frames on the host clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::GraphicsTest;

using RetraceTest = GraphicsTest;

TEST_F(RetraceTest, WaitsForTheNextRetraceAndPassesDuringOne) {
  struct Case {
    const char* name;
    int mode;  // -1: no graphics mode
    int64_t period;
  };
  const Case cases[] = {
      {"640x480", VGAHI, 1000000 / 60}, {"640x350", VGAMED, 1000000 / 70}, {"text", -1, 1000000 / 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mode >= 0) enterVga(c.mode);
    const int64_t retrace = c.period - c.period / 20;
    // Start of a frame: wait until its retrace begins.
    host_->advance(c.period - host_->now() % c.period);
    int64_t start = host_->now();
    waitForRetrace();
    EXPECT_EQ(host_->now() - start, retrace);
    // In the retrace: no wait at all.
    waitForRetrace();
    EXPECT_EQ(host_->now() - start, retrace);
    host_->advance(c.period / 20 - 1);
    waitForRetrace();
    EXPECT_EQ(host_->now() - start, c.period - 1);
    // Just past it: the next frame's retrace.
    host_->advance(1);
    waitForRetrace();
    EXPECT_EQ(host_->now() - start, c.period + retrace);
    closegraph();
  }
}

}  // namespace
