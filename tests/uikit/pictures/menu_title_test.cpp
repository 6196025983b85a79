// SPDX-License-Identifier: MIT
#include "uikit/pictures/menu_title.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/uikit/machine_test.h"

namespace uikit::testing {
namespace {

// Checks how a MenuTitle sizes its box from the label, swaps between its normal and highlighted
// colours, and tests the pointer against that box. The box ends 8 pixels per character plus 8 to
// the right of its left edge and 10 rows below its top, and both drawing and hit test must agree
// on those limits.
class MenuTitleTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
  }
};

TEST_F(MenuTitleTest, BoxFitsTheLabelInBothLooks) {
  MenuTitle title;
  title.init(50, 0, 0, 15, 15, 0, "Main");  // label 32 pixels wide: box to x 90
  EXPECT_EQ(title.getState(), 1);
  EXPECT_EQ(at(50, 0), 15);
  EXPECT_EQ(at(90, 10), 15);
  EXPECT_EQ(at(91, 10), 0);
  EXPECT_EQ(at(90, 11), 0);
  EXPECT_EQ(at(49, 5), 0);
  int labelPixels = 0;
  for (int y = 2; y < 10; ++y)
    for (int x = 54; x < 86; ++x) labelPixels += at(x, y) == 0;
  EXPECT_GT(labelPixels, 20);
  // The label starts 4 pixels in: the "M" has ink in column 54, none in column 53.
  int column54 = 0;
  for (int y = 1; y < 10; ++y) {
    EXPECT_EQ(at(53, y), 15);
    column54 += at(54, y) == 0;
  }
  EXPECT_GT(column54, 3);

  const std::vector<uint8_t> normal = page();
  title.highlight();
  EXPECT_EQ(title.getState(), 0);
  EXPECT_TRUE(host().frame().cursor.visible);
  // The normal look uses only colours 0 and 15, so 15 - c swaps ink and ground, and one formula
  // checks every pixel of the box.
  for (int y = 0; y <= 10; ++y)
    for (int x = 50; x <= 90; ++x) ASSERT_EQ(at(x, y), 15 - normal[y * 640 + x]) << x << "," << y;
  title.draw();
  // Drawing twice must give the same picture as once; a look made by inverting the screen would
  // flip back here.
  title.draw();
  EXPECT_EQ(page(), normal);
  EXPECT_TRUE(host().frame().cursor.visible);

  // Each look has its own pair of colours: here yellow on blue when highlighted.
  MenuTitle other;
  other.init(200, 0, 0, 15, 14, 1, "Edit");
  other.highlight();
  EXPECT_EQ(at(200, 0), 1);
  int yellow = 0;
  for (int y = 2; y < 10; ++y)
    for (int x = 204; x < 236; ++x) yellow += at(x, y) == 14;
  EXPECT_GT(yellow, 20);
}

TEST_F(MenuTitleTest, PointerOverTheBoxInclusive) {
  MenuTitle title;
  title.init(50, 0, 0, 15, 15, 0, "Main");
  MenuTitle empty;
  empty.init(200, 20, 0, 15, 15, 0, "");
  MenuTitle longer;  // keeps 19 characters: box to x 100 + 19 * 8 + 8
  longer.init(100, 40, 0, 15, 15, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  struct Case {
    MenuTitle* title;
    int x, y, over;
  };
  // The empty label still has a box: 200 + 0 * 8 + 8 = 208 is its last column, and row 30 its last
  // row.
  const Case cases[] = {{&title, 50, 0, 1},    {&title, 90, 10, 1},  {&title, 91, 5, 0},
                        {&title, 70, 11, 0},   {&title, 49, 5, 0},   {&empty, 200, 20, 1},
                        {&empty, 208, 30, 1},  {&empty, 209, 25, 0}, {&empty, 204, 31, 0},
                        {&longer, 260, 45, 1}, {&longer, 261, 45, 0}};
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    EXPECT_EQ(c.title->isPointerOver(), c.over) << c.x << "," << c.y;
  }
  // A held button must not change the answer, which depends on the position alone.
  host().setButtons(kLeft);
  host().movePointer(60, 5);
  EXPECT_EQ(title.isPointerOver(), 1);
  host().setButtons(0);
}

}  // namespace
}  // namespace uikit::testing
