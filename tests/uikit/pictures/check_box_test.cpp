// SPDX-License-Identifier: MIT
#include "uikit/pictures/check_box.h"

#include <gtest/gtest.h>

#include <iterator>
#include <type_traits>

#include "tests/uikit/machine_test.h"

namespace uikit::testing {
namespace {

// Each CheckBox owns the label: a copy would free it twice.
static_assert(!std::is_copy_constructible_v<CheckBox> && !std::is_copy_assignable_v<CheckBox>);

class CheckBoxTest : public MachineTest {
 protected:
  static constexpr int kX = 100, kY = 50;
  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
    box.init(kX, kY, "Autosave");  // 8 characters: 64 pixels, width 89
  }
  CheckBox box;
};

TEST_F(CheckBoxTest, WidthAndHitAreaFollowTheLabel) {
  EXPECT_EQ(box.getWidth(), 89);
  EXPECT_EQ(box.isChecked(), 0);
  struct Case {
    int x, y, over;
  };
  const Case cases[] = {{kX, kY, 1},           {kX + 89, kY + 10, 1}, {kX + 90, kY + 5, 0},
                        {kX + 40, kY + 11, 0}, {kX - 1, kY + 5, 0},   {kX + 40, kY - 1, 0}};
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    EXPECT_EQ(box.isPointerOver(), c.over) << c.x << "," << c.y;
  }
}

TEST_F(CheckBoxTest, SquareLookShowsTheCrossWhenMarked) {
  box.drawSquare();
  EXPECT_EQ(at(kX + 89, kY + 10), 7);  // strip
  EXPECT_EQ(at(kX + 5, kY), 0);        // top edge
  EXPECT_EQ(at(kX, kY + 5), 0);        // left edge
  EXPECT_EQ(at(kX + 5, kY + 10), 15);  // bottom edge
  EXPECT_EQ(at(kX + 10, kY + 5), 15);  // right edge
  EXPECT_EQ(at(kX + 5, kY + 5), 7);    // no cross
  int label = 0;
  for (int x = kX + 15; x < kX + 79; ++x)
    for (int y = kY + 2; y < kY + 10; ++y) label += at(x, y) == 0;
  EXPECT_GT(label, 40);

  box.check();
  box.check();
  EXPECT_EQ(box.isChecked(), 1);
  EXPECT_EQ(at(kX + 1, kY + 1), 0);
  EXPECT_EQ(at(kX + 5, kY + 5), 0);
  EXPECT_EQ(at(kX + 9, kY + 9), 0);
  EXPECT_EQ(at(kX + 2, kY + 7), 0);  // on the second stroke

  const auto checked = page();
  bgi::cleardevice();
  box.drawSquare();  // a marked box is drawn with its cross
  EXPECT_EQ(page(), checked);

  box.uncheck();
  EXPECT_EQ(box.isChecked(), 0);
  for (int y = kY + 1; y <= kY + 9; ++y)
    for (int x = kX + 1; x <= kX + 9; ++x) ASSERT_EQ(at(x, y), 7) << x << "," << y;
  EXPECT_EQ(at(kX, kY + 5), 0);
  EXPECT_EQ(at(kX + 10, kY + 5), 15);
  EXPECT_EQ(at(kX + 5, kY), 0);
  EXPECT_EQ(at(kX + 5, kY + 10), 15);
}

TEST_F(CheckBoxTest, EveryLookLeavesTheCursorShown) {
  void (CheckBox::*const steps[])() = {&CheckBox::drawSquare, &CheckBox::check,     &CheckBox::uncheck,
                                       &CheckBox::drawCircle, &CheckBox::selectDot, &CheckBox::clearDot};
  for (size_t i = 0; i < std::size(steps); ++i) {
    (box.*steps[i])();
    EXPECT_TRUE(host().frame().cursor.visible) << "step " << i;
  }
}

TEST_F(CheckBoxTest, RoundLookDrawsTheDotOnlyWhenSelected) {
  box.selectDot();
  bgi::cleardevice();
  bgi::setcolor(14);  // the ring has its own colours, whatever colour is in force
  box.drawCircle();   // marked, but the dot is left to the caller
  EXPECT_EQ(at(kX + 5, kY + 5), 7);
  EXPECT_EQ(at(kX + 1, kY + 2), 0);   // upper left of the ring, dark
  EXPECT_EQ(at(kX + 9, kY + 8), 15);  // lower right, light
  box.selectDot();
  EXPECT_EQ(box.isChecked(), 1);
  EXPECT_EQ(at(kX + 5, kY + 5), 8);
  box.clearDot();
  EXPECT_EQ(box.isChecked(), 0);
  for (int y = kY + 2; y <= kY + 8; ++y)
    for (int x = kX + 2; x <= kX + 8; ++x) ASSERT_EQ(at(x, y), 7) << x << "," << y;
}

}  // namespace
}  // namespace uikit::testing
