// SPDX-License-Identifier: MIT
// The vertical retrace wait follows the display's frames on the host clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "machine/dos/interrupts.h"
#include "machine/dos/program.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using dos::delay;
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
    host().advance(c.period - host().now() % c.period);
    int64_t start = host().now();
    waitForRetrace();
    EXPECT_EQ(host().now() - start, retrace);
    // In the retrace: no wait at all.
    waitForRetrace();
    EXPECT_EQ(host().now() - start, retrace);
    host().advance(c.period / 20 - 1);
    waitForRetrace();
    EXPECT_EQ(host().now() - start, c.period - 1);
    // Just past it: the next frame's retrace.
    host().advance(1);
    waitForRetrace();
    EXPECT_EQ(host().now() - start, c.period + retrace);
    closegraph();
  }
}

std::vector<int64_t> handlerCalls;

void recordingHandler() {
  handlerCalls.push_back(machine::host::current().now());
}

// Whatever the program waits on, a handler at the sound queue's 2 ms sees one call per period, each
// on time: the waits all let time pass through the PC's sleep path.
TEST_F(RetraceTest, TimerInterruptsKeepTheirScheduleThroughEveryWait) {
  constexpr uint16_t kDivisor = 2386;
  constexpr double kPeriod = kDivisor * 1e6 / dos::kTimerClockHz;
  constexpr int64_t kLate = 2 * machine::host::ScriptedHost::kStep;  // one machine call's delay
  struct Case {
    const char* name;
    std::function<void()> wait;  // about 40 ms of waiting
  };
  const Case cases[] = {
      {"delay", [] { delay(40); }},
      {"retrace waits",
       [] {
         for (int frame = 0; frame < 3; ++frame) {
           waitForRetrace();
           dos::delay(1);  // out of the retrace again
         }
       }},
      {"polling port 3DAh",
       [] {
         for (int frame = 0; frame < 3; ++frame) {
           while (dos::inportb(dos::kInputStatus) & dos::kInVerticalRetrace) {
           }
           while (!(dos::inportb(dos::kInputStatus) & dos::kInVerticalRetrace)) {
           }
         }
       }},
  };
  enterVga();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dos::attachHost(host());
    handlerCalls.clear();
    dos::setvect(dos::kTimerVector, recordingHandler);
    dos::outportb(dos::kTimerMode, dos::kChannel0RateGenerator);
    dos::outportb(dos::kTimerChannel0, kDivisor & 0xFF);
    dos::outportb(dos::kTimerChannel0, kDivisor >> 8);
    const int64_t start = host().now();
    c.wait();
    const int64_t end = host().now();
    ASSERT_GE(end - start, 30000);
    EXPECT_NEAR(double(handlerCalls.size()), double(end - start) / kPeriod, 1.5);
    for (size_t k = 1; k < handlerCalls.size(); ++k)
      EXPECT_NEAR(double(handlerCalls[k] - handlerCalls[k - 1]), kPeriod, kLate) << "call " << k;
  }
  dos::attachHost(host());  // the BIOS's timer and handler again
}

}  // namespace
