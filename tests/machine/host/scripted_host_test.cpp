#include "machine/host/scripted/scripted_host.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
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

TEST(ScriptedHost, KeepsStandardOutputAndDisplayState) {
  ScriptedHost host;
  host.writeStandardOutput("a\0b", 3);
  host.writeStandardOutput("\n", 1);
  EXPECT_EQ(host.standardOutput(), std::string("a\0b\n", 4));
  host.displayOpened(320, 200);
  EXPECT_TRUE(host.displayOpen());
  EXPECT_EQ(host.displayWidth(), 320);
  host.displayClosed();
  EXPECT_FALSE(host.displayOpen());
}

TEST(ScriptedHost, PngShowsThePageThroughItsPaletteWithTheCursor) {
  ScriptedHost host;
  FakeMachine machine(host, 8, 4);
  host.attach(&machine);
  for (size_t i = 0; i < machine.pixels.size(); ++i) machine.pixels[i] = uint8_t(i);
  machine.palette[5] = {10, 20, 30};
  CursorImage& cursor = machine.shown().cursor;
  cursor.visible = true;
  cursor.x = 7;
  cursor.y = 3;  // the bottom right pixel, white: screen mask 0, cursor mask 1
  cursor.cursorMask[0] = 0x8000;
  machine.palette[15] = {255, 255, 255};

  const std::vector<uint8_t> bytes = host.png();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  image.format = PNG_FORMAT_RGB;
  ASSERT_EQ(image.width, 8u);
  ASSERT_EQ(image.height, 4u);
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(rgb[5 * 3], 10);
  EXPECT_EQ(rgb[5 * 3 + 1], 20);
  EXPECT_EQ(rgb[5 * 3 + 2], 30);
  EXPECT_EQ(rgb[1 * 3], 1);  // colour 1 of the grey palette
  EXPECT_EQ(rgb[31 * 3], 255);

  machine.shown().width = 0;  // text mode: nothing to show
  EXPECT_TRUE(host.png().empty());
}

}  // namespace
}  // namespace machine::host
