// SPDX-License-Identifier: MIT
#include "uikit/controls/icon_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/uikit/controls/control_fixture.h"
#include "uikit/platform/bios_utils.h"

namespace uikit {
namespace {

using testing::Bytes;
using testing::ControlFixture;
using testing::writeBytes;

constexpr unsigned kBlank = 15;  // painted inside the frames before a step: no frame has this colour

class IconSetTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    startHigh();
    IconSet::restartAnimations();
  }

  // Frame k of the test files is solid colour k % 14 + 1.
  static unsigned frameColour(int k) { return k % 14 + 1; }
  static Bytes solidFrame(unsigned colour) {
    bgi::setfillstyle(bgi::SOLID_FILL, colour);
    bgi::bar(0, 0, 31, 31);
    Bytes image(bgi::imagesize(0, 0, 31, 31));
    bgi::getimage(0, 0, 31, 31, image.data());
    bgi::setfillstyle(bgi::SOLID_FILL, 0);
    bgi::bar(0, 0, 31, 31);
    return image;
  }
  // A multi-frame file: the word, then `frames` frames.
  static Bytes setFile(uint16_t lastFrameWord, int frames) {
    Bytes file = word(lastFrameWord);
    for (int k = 0; k < frames; ++k) file = join(file, solidFrame(frameColour(k)));
    return file;
  }

  // The frame an IconSet at (x, y) shows, -1 when the blank is still there.
  static int shownFrame(int x, int y) {
    const unsigned c = bgi::getpixel(x + 5, y + 5);
    if (c == kBlank) return -1;
    for (int k = 0; k < 14; ++k) {
      if (frameColour(k) == c) return k;
    }
    return -2;
  }
  // Waits for the BIOS count to change, so that the steps of a test that follow stay in one tick.
  static void startOfTick() {
    const uint32_t t = biosTicks();
    while (biosTicks() == t) {
    }
  }
  static void blank(int x, int y) {
    bgi::setfillstyle(bgi::SOLID_FILL, kBlank);
    bgi::bar(x, y, x + 31, y + 31);
  }
  // The frames shown by `count` steps, blanked before each.
  template <typename Step>
  static std::vector<int> shownBy(int count, int x, int y, Step step) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
      blank(x, y);
      step();
      shown.push_back(shownFrame(x, y));
    }
    return shown;
  }
};

TEST_F(IconSetTest, ReadsAndDrawsEveryFrameInItsFrame) {
  writeBytes("wheel.icn", setFile(3, 4));
  screen.clear(2);
  IconSet set;
  set.init(100, 80, "wheel");
  EXPECT_EQ(set.lastFrame, 3);
  EXPECT_EQ(set.image, nullptr);
  EXPECT_EQ(host().standardOutput(), "");
  for (int k = 0; k <= 3; ++k) {
    SCOPED_TRACE(k);
    set.drawFrame(static_cast<int16_t>(k));
    EXPECT_TRUE(allOf(100, 80, 131, 111, frameColour(k)));
    EXPECT_TRUE(allOf(99, 79, 132, 79, 0) && allOf(99, 112, 132, 112, 0));
    EXPECT_TRUE(allOf(99, 79, 99, 112, 0) && allOf(132, 79, 132, 112, 0));
    EXPECT_EQ(pixel(98, 78), 2u);
  }
  set.select();
  EXPECT_EQ(set.isSelected(), 1);
  EXPECT_TRUE(allOf(100, 80, 131, 111, ~frameColour(0) & 15));
  set.drawFrame(2);
  EXPECT_EQ(set.isSelected(), 0);
  // Read again, a selected set starts unselected.
  set.select();
  set.init(100, 80, "wheel");
  EXPECT_EQ(set.isSelected(), 0);
}

TEST_F(IconSetTest, ReadsThe256ColourLayout) {
  start256();
  const Bytes file = setFile(1, 2);
  EXPECT_EQ(file.size(), 2u + 2 * 1030);
  writeBytes("wheel.icn", file);
  IconSet set;
  set.init(10, 20, "wheel");
  ASSERT_EQ(set.lastFrame, 1);
  set.drawFrame(1);
  EXPECT_TRUE(allOf(10, 20, 41, 51, frameColour(1)));
}

TEST_F(IconSetTest, UnusableFilesLeaveNoFramesAndDrawNothing) {
  struct Case {
    const char* what;
    Bytes file;  // empty: no file at all
    const char* output;
  };
  const Bytes twoFrames = setFile(3, 2);
  const Bytes wrongSize = join(word(0), testPicture(20, 16));
  Bytes badHeader = setFile(1, 2);
  badHeader[2 + 518] = 40;  // the second frame claims 41 columns
  Bytes tallHeader = setFile(0, 1);
  tallHeader[2 + 2] = 40;  // the only frame claims 41 rows
  const Case cases[] = {
      {"missing", {}, "\a"},
      {"no word", {0x01}, ""},
      {"short of frames", twoFrames, ""},
      {"frame of another size", wrongSize, ""},
      {"frame header too wide", badHeader, ""},
      {"frame header too high", tallHeader, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove("bad.icn");
    if (!c.file.empty()) writeBytes("bad.icn", c.file);
    const size_t before = host().standardOutput().size();
    IconSet set;
    set.init(100, 80, "bad");
    EXPECT_EQ(host().standardOutput().substr(before), c.output);
    EXPECT_EQ(set.lastFrame, -1);
    for (uint8_t* frame : set.frames) EXPECT_EQ(frame, nullptr);
    screen.clear(2);
    const Bytes cleared = page();
    set.drawFrame(0);
    set.select();
    set.animate(0);
    set.animateBounce(0);
    EXPECT_TRUE(page() == cleared);
    EXPECT_EQ(set.isSelected(), 0);
  }
}

TEST_F(IconSetTest, FileOfMoreThan32FramesIsCutTo32) {
  writeBytes("many.icn", setFile(39, 40));
  IconSet set;
  set.init(100, 80, "many");
  ASSERT_EQ(set.lastFrame, 31);
  set.drawFrame(31);
  EXPECT_TRUE(allOf(100, 80, 131, 111, frameColour(31)));
}

TEST_F(IconSetTest, FramesOutsideTheSetDrawNothing) {
  writeBytes("wheel.icn", setFile(3, 4));
  IconSet set;
  set.init(100, 80, "wheel");
  for (int16_t n : {-1, 4, 31, 32, 1000}) {
    SCOPED_TRACE(n);
    blank(100, 80);
    set.drawFrame(n);
    EXPECT_EQ(shownFrame(100, 80), -1);
  }
}

TEST_F(IconSetTest, AnimationOrders) {
  struct Case {
    const char* what;
    uint16_t lastFrame;
    bool bounce;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"cycle of four", 3, false, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}},
      {"bounce of four", 3, true, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
      {"bounce of two", 1, true, {0, 1, 0, 1, 0}},
      {"cycle of one", 0, false, {0, 0, 0}},
      {"bounce of one", 0, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IconSet::restartAnimations();
    writeBytes("anim.icn", setFile(c.lastFrame, c.lastFrame + 1));
    IconSet set;
    set.init(100, 80, "anim");
    const auto shown = shownBy(static_cast<int>(c.shown.size()), 100, 80, [&] {
      if (c.bounce) {
        set.animateBounce(0);
      } else {
        set.animate(0);
      }
    });
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(IconSetTest, IntervalCountsBiosTicksFromTheLastChange) {
  writeBytes("wheel.icn", setFile(3, 4));
  IconSet set;
  set.init(100, 80, "wheel");
  // The first call only starts the clock; then a frame every 3 ticks, none between.
  startOfTick();
  std::vector<int> shown;
  for (int tick = 0; tick < 8; ++tick) {
    blank(100, 80);
    set.animate(3);
    shown.push_back(shownFrame(100, 80));
    passTicks(1);
  }
  EXPECT_EQ(shown, (std::vector<int>{-1, -1, -1, 0, -1, -1, 1, -1}));
}

TEST_F(IconSetTest, SetsShareOneCounterAndClockPerAnimation) {
  writeBytes("wheel.icn", setFile(3, 4));
  IconSet left;
  IconSet right;
  left.init(100, 80, "wheel");
  right.init(200, 80, "wheel");

  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    for (IconSet* set : {&left, &right}) {
      blank(set->x, 80);
      set->animate(0);
      shown.push_back(shownFrame(set->x, 80));
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1}));

  // One clock: once the left set has changed frame, the right one waits a whole interval too.
  startOfTick();
  blank(100, 80);
  blank(200, 80);
  left.animate(1);
  right.animate(1);
  EXPECT_EQ(shownFrame(100, 80), 2);
  EXPECT_EQ(shownFrame(200, 80), -1);

  // The bouncing animation keeps its own counter.
  blank(100, 80);
  left.animateBounce(0);
  EXPECT_EQ(shownFrame(100, 80), 0);
}

}  // namespace
}  // namespace uikit
