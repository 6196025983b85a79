// SPDX-License-Identifier: MIT
#include "uikit/pictures/pull_down_menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/uikit/machine_test.h"

namespace uikit::testing {
namespace {

// Each PullDownMenu owns the saved screen: a copy would free it twice.
static_assert(!std::is_copy_constructible_v<PullDownMenu> && !std::is_copy_assignable_v<PullDownMenu>);

// A three-item menu at (0, 11), as under the paint program's first title.
class PullDownMenuTest : public MachineTest {
 protected:
  static constexpr int kX = 0, kY = 11;

  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
    std::strcpy(table[1], "New");
    std::strcpy(table[2], "Load");
    std::strcpy(table[3], "Quit");
    menu.init(kX, kY, 3, table);
  }

  // The highlighted items as the screen shows them: a band is inverted when its right-hand part,
  // clear of any text, is black.
  std::vector<int> highlighted() {
    std::vector<int> bands;
    for (int k = 1; k <= 3; ++k)
      if (at(kX + 95, kY + 15 * (k - 1) + 7) == 0) bands.push_back(k);
    return bands;
  }
  // Moves the pointer, then checks what the menu shows once it has noticed.
  void moveAndExpect(InputScript& script, int x, int y, std::vector<int> expected) {
    script.move(x, y).then([] {}).then(
        [this, x, y, expected] { EXPECT_EQ(highlighted(), expected) << "pointer at " << x << "," << y; });
  }

  char table[80][10] = {};
  PullDownMenu menu;
};

TEST_F(PullDownMenuTest, DrawsBodyShadowAndItems) {
  host().movePointer(300, 300);
  EXPECT_EQ(menu.run(), PullDownMenu::kNothing);  // button already up, pointer outside
  EXPECT_EQ(menu.isOpen(), 1);
  EXPECT_EQ(at(kX, kY), 0);             // outline
  EXPECT_EQ(at(kX + 100, kY + 45), 0);  // outline, bottom right
  EXPECT_EQ(at(kX + 50, kY + 30), 15);  // body between two items
  EXPECT_EQ(at(kX + 105, kY + 50), 8);  // shadow right of the body
  EXPECT_EQ(at(kX + 50, kY + 55), 8);   // shadow below
  EXPECT_EQ(at(kX + 5, kY + 12), 15);   // under the text row band
  EXPECT_EQ(highlighted(), std::vector<int>{});
  EXPECT_TRUE(host().frame().cursor.visible);  // shown again over the open menu
  menu.close();
  EXPECT_EQ(menu.isOpen(), 0);
}

TEST_F(PullDownMenuTest, HighlightFollowsThePointerBandByBand) {
  paintPattern();
  const std::vector<uint8_t> before = page();
  host().movePointer(10, 5);
  host().setButtons(kLeft);
  InputScript script(host());
  moveAndExpect(script, 50, kY + 7, {1});
  moveAndExpect(script, 60, kY + 8, {1});  // within the same item
  moveAndExpect(script, 50, kY + 22, {2});
  moveAndExpect(script, 50, kY + 30, {2});   // the row between two items chooses nothing new
  moveAndExpect(script, 300, kY + 40, {2});  // outside: the highlight stays
  moveAndExpect(script, 50, kY + 20, {2});   // back into the same item
  moveAndExpect(script, 50, kY + 44, {3});   // last row of the last band
  moveAndExpect(script, 50, kY + 45, {3});   // the bottom outline chooses nothing
  moveAndExpect(script, 50, kY + 1, {1});
  script.buttons(0);
  EXPECT_EQ(menu.run(), 1);
  EXPECT_FALSE(script.gaveUp());
  EXPECT_TRUE(script.done());
  // Only the bands inside the outline are ever inverted, each 14 rows: the first item's band is
  // rows 1 to 14 of the menu.
  for (int y = kY; y <= kY + 45; ++y) {
    EXPECT_EQ(at(kX, y), 0);
    EXPECT_EQ(at(kX + 100, y), 0);
  }
  EXPECT_EQ(at(kX + 50, kY), 0);
  EXPECT_EQ(at(kX + 50, kY + 1), 0);
  EXPECT_EQ(at(kX + 50, kY + 14), 0);
  EXPECT_EQ(at(kX + 50, kY + 15), 15);
  menu.close();
  EXPECT_EQ(page(), before);
  EXPECT_EQ(menu.getSelected(), PullDownMenu::kNothing);
}

TEST_F(PullDownMenuTest, ReleasePointDecidesTheResult) {
  struct Case {
    const char* what;
    int visitX, visitY;  // pointer position while the button is held
    int releaseX, releaseY;
    int16_t expected;
  };
  const Case cases[] = {
      {"inside the item", 50, kY + 22, 50, kY + 22, 2},
      {"on the row between two items", 50, kY + 22, 50, kY + 30, 2},
      {"on the right outline", 50, kY + 22, kX + 100, kY + 22, 11},
      {"on the left outline", 50, kY + 22, kX, kY + 22, 11},
      {"on the bottom outline", 50, kY + 40, 50, kY + 45, 11},
      {"on the top outline", 50, kY + 7, 50, kY, 11},
      {"outside", 50, kY + 22, 300, 200, 11},
      {"inside without any item highlighted", 50, kY + 15, 50, kY + 15, 11},
      {"on the shadow", 50, kY + 22, kX + 105, kY + 30, 11},
  };
  paintPattern();
  const std::vector<uint8_t> before = page();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host().movePointer(10, 5);
    host().setButtons(kLeft);
    InputScript script(host());
    script.move(c.visitX, c.visitY).then([] {}).move(c.releaseX, c.releaseY).then([] {}).buttons(0);
    EXPECT_EQ(menu.run(), c.expected);
    EXPECT_FALSE(script.gaveUp());
    menu.close();
    EXPECT_EQ(page(), before);
  }
}

TEST_F(PullDownMenuTest, OneItemMenuIsChosenOnlyInsideItsBand) {
  PullDownMenu one;
  one.init(200, 100, 1, table);
  struct Case {
    int y;
    int16_t expected;
  };
  for (const Case& c : {Case{101, 1}, Case{114, 1}, Case{100, 11}, Case{115, 11}}) {
    host().movePointer(250, c.y);
    host().setButtons(kLeft);
    InputScript script(host());
    script.then([] {}).buttons(0);
    EXPECT_EQ(one.run(), c.expected) << "row " << c.y;
    one.close();
  }
}

TEST_F(PullDownMenuTest, HighlightBlockIsMadeOnTheHiddenPage) {
  const std::vector<uint8_t> shown = page(0);
  host().movePointer(300, 300);
  menu.run();
  EXPECT_EQ(at(10, 10, 1), 15);
  EXPECT_EQ(at(108, 23, 1), 15);
  menu.close();
  EXPECT_EQ(page(0), shown);
  EXPECT_EQ(video().activePage, 0);
}

}  // namespace
}  // namespace uikit::testing
