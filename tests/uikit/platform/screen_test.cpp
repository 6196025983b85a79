// SPDX-License-Identifier: MIT
#include "uikit/platform/screen.h"

#include <gtest/gtest.h>

#include "machine/dos/runtime.h"
#include "tests/uikit/machine_test.h"

namespace uikit {
namespace {

using testing::MachineTest;

class ScreenTest : public MachineTest {};

// The bounds and BIOS mode are read only after the inner scope has destroyed the Screen, so the
// test also proves that destruction doesn't restore the earlier mode.
TEST_F(ScreenTest, EachStartUpSetsItsModeAndResetsTheMouse) {
  struct Case {
    const char* name;
    int16_t (Screen::*start)();
    int maxX, maxY;
    uint8_t biosMode;
  };
  const Case cases[] = {
      {"high", &Screen::initVgaHigh, 639, 479, 0x12},
      {"medium", &Screen::initVgaMedium, 639, 349, 0x10},
      {"low", &Screen::initVgaLow, 639, 199, 0x0E},
      {"256", &Screen::initVga256, 319, 199, 0x13},
  };
  for (const Case& c : cases) {
    mouse = Mouse{};
    mouse.visible = 1;  // a start-up must leave the cursor hidden and disabled
    // Cleared so that the later check for 1 can pass only through what the start-up wrote, not
    // through a value left by the previous case.
    xHalving = 0;
    {
      Screen s;
      EXPECT_EQ((s.*c.start)(), 1) << c.name;
    }
    // Destroying the Screen leaves the mode on.
    EXPECT_EQ(bgi::getmaxx(), c.maxX) << c.name;
    EXPECT_EQ(bgi::getmaxy(), c.maxY) << c.name;
    EXPECT_EQ(videoMode(), c.biosMode) << c.name;
    EXPECT_EQ(xHalving, 1) << c.name;
    EXPECT_EQ(mouse.visible, 0) << c.name;
    EXPECT_EQ(mouse.disabled, 1) << c.name;
  }
}

// The order matters: going from 320 columns to 640 means a pointer range left over from the first
// mode would show up as a column short of 639.
TEST_F(ScreenTest, MouseColumnsCoverTheWholeScreenAfterEitherStartUp) {
  start256();
  host().movePointer(319, 0);
  EXPECT_EQ(mouse.x(), 319);
  startHigh();
  host().movePointer(639, 0);
  EXPECT_EQ(mouse.x(), 639);
}

TEST_F(ScreenTest, ClearFillsTheScreenAndKeepsADisabledCursorHidden) {
  start256();
  // The cursor is still disabled here, so clearing must not bring it up; after enable() the same
  // call must leave it showing.
  screen.clear(56);
  EXPECT_EQ(pixel(0, 0), 56u);
  EXPECT_EQ(pixel(319, 199), 56u);
  EXPECT_EQ(pixel(160, 100), 56u);
  EXPECT_FALSE(host().frame().cursor.visible);
  mouse.enable();
  screen.clear(3);
  EXPECT_TRUE(host().frame().cursor.visible);
}

TEST_F(ScreenTest, RandomizeSeedsFromTheTimeOfDay) {
  randomize();
  const int first = dos::rand();
  // Reseeding by hand repeats the first number only if both clock reads give the same time.
  dos::srand(static_cast<unsigned>(dos::time(nullptr)));
  EXPECT_EQ(dos::rand(), first);
}

}  // namespace
}  // namespace uikit
