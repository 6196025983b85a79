// SPDX-License-Identifier: MIT
#include "uikit/platform/mouse.h"

#include <gtest/gtest.h>

#include <cstring>

#include "machine/dos/mouse_driver.h"
#include "tests/uikit/machine_test.h"
#include "uikit/platform/bios_utils.h"

namespace uikit {
namespace {

using testing::MachineTest;

// Checks the mouse object against the simulated driver, comparing its own fields with what the
// host's frame really shows. The tests cover cursor visibility, shapes, column scaling, pointer
// ranges and the press counter behind double clicks. Where a call should do nothing, the tests
// count machine calls to prove that the driver was not reached. The mouse is a global object, so
// state such as the visible flag, the current shape and the press count carries over from one call
// to the next within a test.
class MouseTest : public MachineTest {
 protected:
  using MachineTest::MachineTest;
  // Reads the cursor from the host and not from mouse.visible, so a flag that disagrees with the
  // driver is noticed.
  bool cursorShown() const { return host().frame().cursor.visible; }
  // Machine calls made by f: 0 means the driver was not called.
  template <typename F>
  uint64_t callsMadeBy(F f) {
    const uint64_t before = host().serviceCount();
    f();
    return host().serviceCount() - before;
  }
};

TEST_F(MouseTest, InitFindsTheDriverAndLeavesTheCursorHiddenAndDisabled) {
  startHigh();
  // The driver's reset answers with all bits set when a mouse is installed, which is -1 as a
  // signed 16-bit value.
  EXPECT_EQ(mouse.init(), -1);
  EXPECT_EQ(mouse.visible, 0);
  EXPECT_EQ(mouse.disabled, 1);
  EXPECT_EQ(mouse.pressCount, 0);
  EXPECT_FALSE(cursorShown());
}

TEST_F(MouseTest, InitWithoutDriverReturnsZero) {
  host().setMousePresent(false);
  // The host is attached again after the change, before init() asks for the driver.
  dos::attachHost(host());
  startHigh();
  EXPECT_EQ(mouse.init(), 0);
}

TEST_F(MouseTest, ShowIsSuppressedUntilEnable) {
  startHigh();
  // While the mouse is disabled, show() neither calls the driver nor sets the flag. enable() then
  // shows the cursor by itself.
  EXPECT_EQ(callsMadeBy([] { mouse.show(); }), 0u);
  EXPECT_EQ(mouse.visible, 0);
  EXPECT_FALSE(cursorShown());
  mouse.enable();
  EXPECT_EQ(mouse.visible, 1);
  EXPECT_TRUE(cursorShown());
  mouse.disable();
  EXPECT_FALSE(cursorShown());
  mouse.show();
  EXPECT_FALSE(cursorShown());
}

TEST_F(MouseTest, ShowAndHideAreFlagsNotCounts) {
  startHigh();
  mouse.enable();
  // The driver keeps a nesting count of its own, so a repeated show or hide must not reach it, or
  // the two would drift apart.
  EXPECT_EQ(callsMadeBy([] { mouse.show(); }), 0u);
  // One hide undoes any number of shows.
  mouse.show();
  mouse.hide();
  EXPECT_FALSE(cursorShown());
  // A second hide makes no driver call, so one show brings the cursor back.
  EXPECT_EQ(callsMadeBy([] { mouse.hide(); }), 0u);
  mouse.show();
  EXPECT_TRUE(cursorShown());
}

TEST_F(MouseTest, ButtonTestsWantExactlyOneButton) {
  struct Case {
    unsigned buttons;
    int16_t left, right;
  };
  // All eight combinations of three buttons. With both left and right down (3), neither test
  // answers 1.
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0},
                        {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}};
  startHigh();
  for (const Case& c : cases) {
    host().setButtons(c.buttons);
    EXPECT_EQ(mouse.leftPressed(), c.left) << "buttons " << c.buttons;
    EXPECT_EQ(mouse.rightPressed(), c.right) << "buttons " << c.buttons;
    // The full button mask is kept even when the test answers 0.
    EXPECT_EQ(mouse.buttons, c.buttons);
  }
}

TEST_F(MouseTest, EveryShapeReachesTheDriverWithItsHotSpot) {
  startHigh();
  // Shapes are numbered from 1, but the table is indexed from 0.
  for (int16_t n = 1; n <= 16; ++n) {
    mouse.setShape(n);
    const machine::host::CursorImage cursor = host().frame().cursor;
    const CursorShape& s = cursorShapes[n - 1];
    EXPECT_EQ(mouse.shape(), n);
    EXPECT_EQ(std::memcmp(cursor.screenMask, s.masks, sizeof cursor.screenMask), 0) << "shape " << n;
    // The mask table holds 16 words of screen mask, followed by 16 words of cursor mask.
    EXPECT_EQ(std::memcmp(cursor.cursorMask, s.masks + 16, sizeof cursor.cursorMask), 0) << "shape " << n;
    EXPECT_EQ(cursor.hotX, s.hotX) << "shape " << n;
    EXPECT_EQ(cursor.hotY, s.hotY) << "shape " << n;
  }
}

TEST_F(MouseTest, EveryShapeLooksAsDrawnAroundItsHotSpot) {
  // What the user sees of each shape over a screen of colour 5: white, black and inverted (10)
  // pixels, all within the 16x16 square placed by the hot spot.
  struct Look {
    int16_t shape;
    int white, black, inverted, hotX, hotY;
  };
  const Look looks[] = {
      {1, 92, 44, 0, 7, 0},  {2, 0, 0, 4, 7, 7},    {3, 35, 59, 0, 1, 14},  {4, 20, 60, 0, 7, 8},
      {5, 54, 39, 0, 2, 1},  {6, 55, 107, 6, 5, 0}, {7, 60, 89, 0, 0, 0},   {8, 49, 114, 0, 7, 7},
      {9, 62, 162, 0, 7, 7}, {10, 0, 0, 30, 7, 11}, {11, 66, 53, 3, 2, 14}, {12, 0, 0, 56, 0, 2},
      {13, 42, 78, 0, 0, 9}, {14, 0, 0, 47, 8, 7},  {15, 38, 76, 0, 7, 7},  {16, 0, 0, 63, 1, 8},
  };
  start(testing::Mode::VgaHigh);
  // Colour 5 makes the three effects distinguishable: inverting it gives 5 XOR 15 = 10, which is
  // neither white (15) nor black (0).
  screen.clear(5);
  mouse.show();
  host().movePointer(100, 100);
  for (const Look& look : looks) {
    SCOPED_TRACE(look.shape);
    mouse.setShape(look.shape);
    const machine::host::Frame frame = host().frame();
    ASSERT_TRUE(frame.cursor.visible);
    int white = 0, black = 0, inverted = 0, outside = 0;
    // Hot spots lie between 0 and 15, so the cursor square stays within 85 to 115 on both axes.
    // The scanned area leaves a margin around it in which stray pixels would be found.
    for (int y = 70; y < 130; ++y) {
      for (int x = 70; x < 130; ++x) {
        const int c = machine::host::seenColour(frame, x, y);
        if (c == 5) continue;
        // The square begins at the pointer less the hot spot. For shape 3, with hot spot (1, 14),
        // that is (99, 86).
        const int col = x - (100 - look.hotX), row = y - (100 - look.hotY);
        if (col < 0 || col > 15 || row < 0 || row > 15) {
          ++outside;
        } else {
          white += c == 15;
          black += c == 0;
          inverted += c == 10;
        }
      }
    }
    EXPECT_EQ(white, look.white);
    EXPECT_EQ(black, look.black);
    EXPECT_EQ(inverted, look.inverted);
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(MouseTest, SetShapeSkipsTheDriverForTheCurrentShapeAndIgnoresUnknownNumbers) {
  startHigh();
  mouse.setShape(3);
  // Put shape 5 into the driver behind the object's back: only a real driver call can undo it.
  dos::MouseRegisters regs;
  // Function 9 of interrupt 33h sets the graphics cursor: BX and CX take the hot spot, and ES:DX
  // points to the masks.
  regs.ax = 9;
  regs.bx = cursorShapes[4].hotX;
  regs.cx = cursorShapes[4].hotY;
  regs.esdx = cursorShapes[4].masks;
  dos::int33(regs);
  // 3 is the current shape; 0, 17 and -1 lie outside 1 to 16. None may change the number stored or
  // reach the driver.
  for (int16_t n : {3, 0, 17, -1}) {
    EXPECT_EQ(callsMadeBy([n] { mouse.setShape(n); }), 0u) << "shape " << n;
    EXPECT_EQ(mouse.shape(), 3);
  }
  // The driver still holds shape 5, which shows that the calls above really were skipped.
  EXPECT_EQ(host().frame().cursor.screenMask[0], cursorShapes[4].masks[0]);
  mouse.init();
  // init() keeps the shape number.
  EXPECT_EQ(mouse.shape(), 3);
  mouse.setShape(4);
  EXPECT_EQ(host().frame().cursor.screenMask[0], cursorShapes[3].masks[0]);
}

TEST_F(MouseTest, ColumnsAreHalvedOnlyOnThe320WideScreen) {
  struct Case {
    bool wide;
    int16_t halving;
    int16_t driverColumn;
    int16_t column;
  };
  // Halving needs both the narrow screen and a nonzero xHalving. It rounds down: 639 becomes 319
  // and 1 becomes 0. If either condition is missing, the driver's column comes back unchanged.
  const Case cases[] = {
      {false, 1, 639, 319}, {false, 1, 1, 0}, {false, 1, 0, 0},    {false, 0, 639, 639},
      {true, 1, 639, 639},  {true, 1, 1, 1},  {true, 0, 639, 639},
  };
  for (const Case& c : cases) {
    mouse = Mouse{};
    if (c.wide) {
      startHigh();
    } else {
      start256();
    }
    // Set after the screen has started, so that the case's value is the one in force when the
    // column is read.
    xHalving = c.halving;
    // moveTo hands the column to the driver unscaled.
    mouse.moveTo(c.driverColumn, 100);
    EXPECT_EQ(mouse.x(), c.column) << "wide " << c.wide << " column " << c.driverColumn;
    EXPECT_EQ(mouse.getX(), c.column);
    EXPECT_EQ(mouse.y(), 100) << "rows are never scaled";
    EXPECT_EQ(mouse.getY(), 100);
  }
}

TEST_F(MouseTest, PointerMovesReadAsScreenPixelsInBothModes) {
  start256();
  // The host takes screen pixels here, so the last column of the narrow screen must read back as
  // 319, neither halved nor doubled.
  host().movePointer(319, 199);
  EXPECT_EQ(mouse.x(), 319);
  EXPECT_EQ(mouse.y(), 199);
  startHigh();
  host().movePointer(639, 479);
  EXPECT_EQ(mouse.x(), 639);
  EXPECT_EQ(mouse.y(), 479);
}

TEST_F(MouseTest, RangesConfineThePointer) {
  startHigh();
  mouse.setXRange(100, 200);
  mouse.setYRange(50, 60);
  // Column 0 is below the range and row 479 above it, so each is held at its nearest limit.
  host().movePointer(0, 479);
  EXPECT_EQ(mouse.x(), 100);
  EXPECT_EQ(mouse.y(), 60);
}

TEST_F(MouseTest, HideWithinHidesTheCursorOverTheRectangleWithoutTouchingTheFlag) {
  startHigh();
  mouse.enable();
  host().movePointer(150, 150);
  mouse.hideWithin(100, 100, 200, 200);
  EXPECT_FALSE(cursorShown());
  // The flag now differs from what is on the screen. Since show() makes no driver call while the
  // flag is 1, it takes a hide() and then a show() to bring the cursor back.
  EXPECT_EQ(mouse.visible, 1);
}

// Holds the left button down from the start. The counter goes up with each leftPressed() call that
// finds the button down, not with each physical press, so these tests need no release between
// polls.
class PressCountingTest : public MouseTest {
 protected:
  void SetUp() override {
    MouseTest::SetUp();
    startHigh();
    host().setButtons(1);
  }
};

TEST_F(PressCountingTest, TwoPollsWithinTheWindowMakeADoubleClick) {
  ASSERT_EQ(mouse.leftPressed(), 1);
  EXPECT_EQ(mouse.pressCount, 1);
  passTicks(5);
  ASSERT_EQ(mouse.leftPressed(), 1);
  EXPECT_EQ(mouse.pressCount, 2);
  EXPECT_EQ(mouse.doubleClicked(), 1);
  // A recognised double click uses up the count, so asking again answers 0.
  EXPECT_EQ(mouse.pressCount, 0);
  EXPECT_EQ(mouse.doubleClicked(), 0);
}

TEST_F(PressCountingTest, ThreePollsAreNoDoubleClick) {
  for (int i = 0; i < 3; ++i) mouse.leftPressed();
  EXPECT_EQ(mouse.pressCount, 3);
  // The count must be exactly 2. A failed query leaves it at 3 instead of clearing it.
  EXPECT_EQ(mouse.doubleClicked(), 0);
  EXPECT_EQ(mouse.pressCount, 3);
}

TEST_F(PressCountingTest, APollAfterTheWindowStartsANewSequence) {
  mouse.leftPressed();
  const uint32_t started = mouse.pressTime;
  // The gap of 11 ticks is just past the 10-tick window, so this poll counts as 1 and takes a new
  // start time.
  passTicks(11);
  mouse.leftPressed();
  EXPECT_EQ(mouse.pressCount, 1);
  EXPECT_GT(mouse.pressTime, started + 10);
}

TEST_F(PressCountingTest, AResetForgetsThePollsBeforeIt) {
  mouse.leftPressed();
  // Had the count survived init(), the next poll would bring it to 2 and pass for a double click.
  mouse.init();
  mouse.leftPressed();
  EXPECT_EQ(mouse.doubleClicked(), 0);
}

TEST_F(PressCountingTest, OtherButtonsLeaveThePressStateAlone) {
  mouse.leftPressed();
  // Left and right together do not count as a left press, so the count stays at 1.
  host().setButtons(3);
  EXPECT_EQ(mouse.leftPressed(), 0);
  EXPECT_EQ(mouse.pressCount, 1);
}

// Starts a moment before midnight.
class MidnightPressTest : public MouseTest {
 protected:
  // Three ticks before midnight, so the first poll is stamped with a count near the day's maximum.
  MidnightPressTest() : MouseTest(24LL * 3600 * 1000000 - 3 * testing::kTickMicros) {}
  void SetUp() override {
    MouseTest::SetUp();
    startHigh();
    host().setButtons(1);
  }
};

TEST_F(MidnightPressTest, ASequenceDoesNotSpanMidnight) {
  mouse.leftPressed();
  ASSERT_GT(mouse.pressTime, 1000000u);
  passTicks(6);
  ASSERT_LT(biosTicks(), 100u);
  // Only six ticks have passed, which would normally be within the window. But the clock has
  // restarted, so the current count is smaller than the stored press time, and the poll must begin
  // a new sequence.
  mouse.leftPressed();
  EXPECT_EQ(mouse.pressCount, 1);
  EXPECT_LT(mouse.pressTime, 100u);
}

}  // namespace
}  // namespace uikit
