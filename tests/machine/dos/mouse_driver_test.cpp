// SPDX-License-Identifier: MIT
#include "machine/dos/mouse_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "machine/dos/interrupts.h"
#include "tests/support/scripted_machine.h"

namespace dos::testing {
namespace {

MouseRegisters call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0, uint16_t si = 0,
                    uint16_t di = 0) {
  MouseRegisters regs;
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  regs.si = si;
  regs.di = di;
  int33(regs);
  return regs;
}

struct Position {
  int x, y;
};

Position position() {
  MouseRegisters r = call(kMouseGetPosition);
  return {int16_t(r.cx), int16_t(r.dx)};
}

class MouseDriverTest : public test_support::ScriptedMachineTest {
 protected:
  // The driver is reset in the 640x480 mode.
  void SetUp() override {
    setVideoMode(0x12);
    ScriptedMachineTest::SetUp();
  }
  bool cursorVisible() { return host().frame().cursor.visible; }
};

TEST_F(MouseDriverTest, ResetReportsDriverAndHidesCursorAtScreenCentre) {
  call(kMouseShowCursor);
  call(kMouseSetPosition, 0, 10, 10);
  MouseRegisters r = call(kMouseReset);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 3);
  EXPECT_FALSE(cursorVisible());
  Position p = position();
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 240);
  call(kMouseShowCursor);
  EXPECT_TRUE(cursorVisible());

  // In every mode, text mode too, a reset puts the pointer at the centre of the whole screen in
  // driver units and lets it reach the screen's last row and (in units) column.
  const struct {
    uint8_t mode;
    Position centre, corner;
  } modes[] = {
      {0x12, {320, 240}, {639, 479}},
      {0x10, {320, 175}, {639, 349}},
      {0x0E, {320, 100}, {639, 199}},
      {0x13, {320, 100}, {639, 199}},
      {VideoMemory::kTextMode, {320, 100}, {639, 199}},
  };
  for (const auto& m : modes) {
    setVideoMode(m.mode);
    call(kMouseReset);
    EXPECT_EQ(position().x, m.centre.x) << int(m.mode);
    EXPECT_EQ(position().y, m.centre.y) << int(m.mode);
    call(kMouseSetPosition, 0, 1000, 1000);
    EXPECT_EQ(position().x, m.corner.x) << int(m.mode);
    EXPECT_EQ(position().y, m.corner.y) << int(m.mode);
    call(kMouseSetPosition, 0, uint16_t(-5), uint16_t(-5));
    EXPECT_EQ(position().x, 0) << int(m.mode);
    EXPECT_EQ(position().y, 0) << int(m.mode);
  }
}

TEST_F(MouseDriverTest, WithoutDriverResetAnswersZeroAndNothingElseActs) {
  EXPECT_NE(getvect(0x33), nullptr);  // programs look for a driver behind vector 33h
  start(machine::host::ScriptedHost::kEightOClock, /*mousePresent=*/false);
  EXPECT_EQ(getvect(0x33), nullptr);
  EXPECT_EQ(call(kMouseReset).ax, 0);
  call(kMouseShowCursor);
  EXPECT_FALSE(cursorVisible());
  host().movePointer(5, 6);
  host().setButtons(1);
  MouseRegisters r = call(kMouseGetPosition, 0x1111, 0x2222, 0x3333);
  EXPECT_EQ(r.bx, 0x1111);
  EXPECT_EQ(r.cx, 0x2222);
  EXPECT_EQ(r.dx, 0x3333);
}

// Show raises the counter but never above 0; hide lowers it; the cursor shows only at 0.
TEST_F(MouseDriverTest, ShowCounter) {
  struct Case {
    std::vector<uint16_t> functions;  // after a reset
    bool visible;
  };
  const Case cases[] = {
      {{}, false},       {{1}, true},
      {{1, 1, 1}, true}, {{1, 1, 2}, false},  // shows beyond 0 are not counted
      {{2, 1}, false},   {{2, 2, 1, 1, 1}, true},
      {{1, 2, 1}, true},
  };
  for (const Case& c : cases) {
    call(kMouseReset);
    for (uint16_t f : c.functions) call(f);
    EXPECT_EQ(cursorVisible(), c.visible) << "case with " << c.functions.size() << " calls";
  }
}

TEST_F(MouseDriverTest, ConditionalOffHidesInsideAreaUntilNextShow) {
  call(kMouseReset);
  call(kMouseShowCursor);
  host().movePointer(200, 100);
  call(16, 0, 120, 120, 80, 80);  // conditional off, corners reversed: the area is 80-120 both ways
  EXPECT_TRUE(cursorVisible());   // outside the area nothing changes
  host().movePointer(80, 120);
  EXPECT_FALSE(cursorVisible());  // entering it hides the cursor...
  host().movePointer(90, 110);    // (once: moving on inside counts no more)
  host().movePointer(200, 100);
  EXPECT_FALSE(cursorVisible());  // ...until the next show, wherever the pointer goes
  call(kMouseShowCursor);
  EXPECT_TRUE(cursorVisible());
  host().movePointer(100, 100);
  EXPECT_TRUE(cursorVisible());  // the show used the area up
  call(kMouseConditionalOff, 0, 80, 80, 120, 120);
  EXPECT_FALSE(cursorVisible());  // an area set around the pointer hides at once
  call(kMouseShowCursor);
  EXPECT_TRUE(cursorVisible());
  call(kMouseConditionalOff, 0, 300, 300, 400, 400);
  call(kMouseReset);  // a reset forgets an area not yet entered
  call(kMouseShowCursor);
  host().movePointer(350, 350);
  EXPECT_TRUE(cursorVisible());
  // The area holds its far edges too: one past its far corner is outside, the corner inside.
  host().movePointer(121, 79);
  call(kMouseConditionalOff, 0, 80, 80, 120, 120);
  EXPECT_TRUE(cursorVisible());
  host().movePointer(120, 80);
  EXPECT_FALSE(cursorVisible());
}

TEST_F(MouseDriverTest, RangesOrderTheirEndsAndHoldThePosition) {
  struct Case {
    uint16_t function;
    int low, high;  // as passed, possibly reversed
    Position before, after;
  };
  const Case cases[] = {
      {7, 100, 200, {50, 60}, {100, 60}},  {7, 200, 100, {250, 60}, {200, 60}},
      {7, 100, 200, {150, 60}, {150, 60}}, {8, 300, 10, {50, 5}, {50, 10}},
      {8, 10, 300, {50, 400}, {50, 300}},
  };
  for (const Case& c : cases) {
    call(kMouseReset);
    call(kMouseSetPosition, 0, uint16_t(c.before.x), uint16_t(c.before.y));
    call(c.function, 0, uint16_t(c.low), uint16_t(c.high));
    Position p = position();
    EXPECT_EQ(p.x, c.after.x) << "function " << c.function << " " << c.low << "-" << c.high;
    EXPECT_EQ(p.y, c.after.y) << "function " << c.function << " " << c.low << "-" << c.high;
  }
  // Inside the range, both the host's pointer and set-position stay clamped to it.
  call(kMouseReset);
  call(kMouseHorizontalRange, 0, 300, 100);
  call(kMouseVerticalRange, 0, 200, 50);
  host().movePointer(10, 10);
  EXPECT_EQ(position().x, 100);
  EXPECT_EQ(position().y, 50);
  call(kMouseSetPosition, 0, 500, 400);
  EXPECT_EQ(position().x, 300);
  EXPECT_EQ(position().y, 200);
  // A reset gives the whole screen back.
  call(kMouseReset);
  call(kMouseSetPosition, 0, 0, 0);
  EXPECT_EQ(position().x, 0);
  EXPECT_EQ(position().y, 0);
  call(kMouseSetPosition, 0, 1000, 1000);
  EXPECT_EQ(position().x, 639);
  EXPECT_EQ(position().y, 479);
}

TEST_F(MouseDriverTest, ButtonsAndPositionFromHost) {
  call(kMouseReset);
  host().movePointer(17, 33);
  host().setButtons(5);
  MouseRegisters r = call(kMouseGetPosition);
  EXPECT_EQ(r.bx, 5);
  EXPECT_EQ(r.cx, 17);
  EXPECT_EQ(r.dx, 33);
  // A program started afresh finds no button down.
  start(machine::host::ScriptedHost::kEightOClock);
  call(kMouseReset);
  EXPECT_EQ(call(kMouseGetPosition).bx, 0);
}

// In the 320-wide mode the driver counts half pixels: screen column c reads as 2c.
TEST_F(MouseDriverTest, Mode320DoublesColumns) {
  setVideoMode(0x13);
  call(kMouseReset);
  call(kMouseShowCursor);
  host().movePointer(319, 199);
  EXPECT_EQ(position().x, 638);
  EXPECT_EQ(position().y, 199);
  EXPECT_EQ(host().frame().cursor.x, 319);
  call(kMouseSetPosition, 0, 1000, 1000);
  EXPECT_EQ(position().x, 639);
  EXPECT_EQ(position().y, 199);
  call(kMouseSetPosition, 0, 1, 0);
  EXPECT_EQ(host().frame().cursor.x, 0);

  setVideoMode(0x12);
  call(kMouseReset);
  host().movePointer(319, 10);
  EXPECT_EQ(position().x, 319);
  call(kMouseSetPosition, 0, 1000, 1000);
  EXPECT_EQ(position().x, 639);
  EXPECT_EQ(position().y, 479);
}

TEST_F(MouseDriverTest, CursorShapeReachesTheFrame) {
  call(kMouseReset);
  call(kMouseShowCursor);
  machine::host::CursorImage arrow = host().frame().cursor;
  EXPECT_EQ(arrow.hotX, 0);
  EXPECT_EQ(arrow.hotY, 0);
  EXPECT_EQ(arrow.screenMask[0] & 0x8000, 0);  // the arrow's tip is drawn at the hot spot
  // What the user sees of it over a red page: black outline, white inside, the page around it.
  host().movePointer(100, 50);
  std::fill_n(dos::pc().video().page(0), dos::pc().video().pageSize(), uint8_t(4));
  const machine::host::Frame over = host().frame();
  const struct {
    int dx, dy, colour;
  } seen[] = {{0, 0, 0}, {0, 5, 0}, {1, 5, 15}, {4, 5, 15}, {5, 5, 0}, {6, 5, 4}, {3, 12, 4}, {6, 14, 15}};
  for (const auto& p : seen)
    EXPECT_EQ(machine::host::seenColour(over, 100 + p.dx, 50 + p.dy), p.colour) << p.dx << "," << p.dy;

  uint16_t masks[32];
  for (int i = 0; i < 16; ++i) {
    masks[i] = uint16_t(0xFF00 + i);
    masks[16 + i] = uint16_t(0x00F0 + i);
  }
  MouseRegisters regs;
  regs.ax = 9;
  regs.bx = 7;
  regs.cx = uint16_t(-2);
  regs.esdx = masks;
  int33(regs);
  machine::host::CursorImage shape = host().frame().cursor;
  EXPECT_EQ(shape.hotX, 7);
  EXPECT_EQ(shape.hotY, -2);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(shape.screenMask[i], masks[i]);
    EXPECT_EQ(shape.cursorMask[i], masks[16 + i]);
  }
  call(kMouseReset);
  const machine::host::CursorImage again = host().frame().cursor;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(again.screenMask[i], arrow.screenMask[i]) << "a reset brings the arrow back";
    EXPECT_EQ(again.cursorMask[i], arrow.cursorMask[i]) << "a reset brings the arrow back";
  }
}

TEST_F(MouseDriverTest, FrameGenerationFollowsCursorChanges) {
  call(kMouseReset);
  call(kMouseShowCursor);
  uint64_t g0 = host().frame().generation;
  call(kMouseGetPosition);
  EXPECT_EQ(host().frame().generation, g0);
  host().movePointer(1, 2);
  uint64_t g1 = host().frame().generation;
  EXPECT_NE(g1, g0);
  call(kMouseHideCursor);
  uint64_t g2 = host().frame().generation;
  EXPECT_NE(g2, g1);
  dos::pc().video().changed();
  EXPECT_NE(host().frame().generation, g2);
}

TEST_F(MouseDriverTest, NoCursorInTextMode) {
  call(kMouseReset);
  call(kMouseShowCursor);
  setVideoMode(dos::VideoMemory::kTextMode);
  machine::host::Frame f = host().frame();
  EXPECT_EQ(f.width, 0);
  EXPECT_FALSE(f.cursor.visible);
}

}  // namespace
}  // namespace dos::testing

namespace dos::testing {
namespace {

// Hosts hold a quick click's release until the program has read the buttons: only function 3
// counts as a read.
TEST_F(MouseDriverTest, OnlyButtonPollsCountAsButtonReads) {
  machine::host::Machine* machine = host().machine();
  call(kMouseReset);
  const uint64_t before = machine->buttonReads();
  call(kMouseShowCursor);
  call(kMouseSetPosition, 0, 10, 10);
  EXPECT_EQ(machine->buttonReads(), before);
  call(kMouseGetPosition);
  call(kMouseGetPosition);
  EXPECT_EQ(machine->buttonReads(), before + 2);
}

}  // namespace
}  // namespace dos::testing
