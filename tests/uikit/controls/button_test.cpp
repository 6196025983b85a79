// SPDX-License-Identifier: MIT
#include "uikit/controls/button.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "tests/uikit/controls/control_fixture.h"

namespace uikit {
namespace {

using testing::Bytes;
using testing::ControlFixture;
using testing::writeBytes;

// Each Button owns the saved picture: a copy would free it twice.
static_assert(!std::is_copy_constructible_v<Button> && !std::is_copy_assignable_v<Button>);

// Draws buttons in the 256-colour mode and reads the screen back pixel by pixel, for labelled
// buttons and for ones that show a picture file. Tests place most buttons at (40, 40), so expected
// coordinates follow from that corner, the two-pixel bevel and the button's size. A test that
// needs the high-resolution mode switches to it itself, after this set-up has run.
class ButtonTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    start256();
  }
};

TEST_F(ButtonTest, SizesFollowTheLabelOrTheMode) {
  Button text;
  text.init(10, 10, "  OK  ", 0);
  // Eight pixels for each of the six characters, spaces included, plus 10.
  EXPECT_EQ(text.width, 58);
  EXPECT_EQ(text.height, 20);
  EXPECT_STREQ(text.label, "  OK  ");
  // A longer label keeps its first 39 characters, and the button is sized to them.
  Button longer;
  longer.init(0, 0, "0123456789012345678901234567890123456789ABCDE", 0);
  EXPECT_STREQ(longer.label, "012345678901234567890123456789012345678");
  EXPECT_EQ(longer.width, 39 * 8 + 10);
  Button small;
  // The last argument 1 asks for a picture button. Its size comes from the mode and not from the
  // name: 24x20 here, 24x24 in the high-resolution mode below.
  small.init(10, 10, "none", 1);
  EXPECT_EQ(small.width, 24);
  EXPECT_EQ(small.height, 20);
  startHigh();
  Button large;
  large.init(10, 10, "none", 1);
  EXPECT_EQ(large.width, 24);
  EXPECT_EQ(large.height, 24);
}

TEST_F(ButtonTest, InitPositionsThroughTheViewportInForce) {
  bgi::setviewport(100, 50, 300, 150, 1);
  Button button;
  button.init(5, 6, "  OK  ", 0);
  // Put back before the checks: the button must have stored the screen position, 100 + 5 and 50 +
  // 6, at the time of init.
  bgi::setviewport(0, 0, 319, 199, 1);
  EXPECT_EQ(button.x, 105);
  EXPECT_EQ(button.y, 56);
}

// Expected edge colours of the two looks: offsets from (x, y), negative ones from (R, B) where -1 is
// the last column or row.
struct Edge {
  int dx, dy;
  unsigned up, down;
};
// The bevel is two pixels thick, and the entries at (2, 2) and (-3, -3) are already face colour 7.
// The corner entries settle which side wins where two meet: at (0, -1) the pressed look shows the
// left side's 0, not the bottom's 8.
const Edge kEdges[] = {
    {0, 0, 15, 0}, {1, 1, 15, 8}, {-1, 0, 8, 0}, {0, -1, 8, 0}, {-1, -1, 8, 8}, {-2, -2, 8, 7}, {-2, 1, 8, 8},
    {1, -2, 8, 8}, {1, -1, 8, 8}, {0, 5, 15, 0}, {1, 5, 15, 8}, {5, 0, 15, 0},  {5, 1, 15, 8},  {-1, 5, 8, 8},
    {-2, 5, 8, 7}, {5, -1, 8, 8}, {5, -2, 8, 7}, {-1, 1, 8, 8}, {2, 2, 7, 7},   {-3, -3, 7, 7},
};

TEST_F(ButtonTest, BothLooksHaveTheirExactEdges) {
  Button button;
  button.init(40, 40, "  OK  ", 0);
  const int right = 40 + button.width - 1;
  const int bottom = 40 + button.height - 1;
  // Turns a table offset into a screen coordinate: with base 40 and last column 97, 1 gives 41 and
  // -1 gives 97.
  auto where = [](int base, int last, int d) { return d >= 0 ? base + d : last + 1 + d; };
  for (bool down : {false, true}) {
    screen.clear(0);
    if (down) {
      button.drawDown();
    } else {
      button.drawUp();
    }
    for (const Edge& e : kEdges) {
      EXPECT_EQ(pixel(where(40, right, e.dx), where(40, bottom, e.dy)), down ? e.down : e.up)
          << (down ? "down" : "up") << " at " << e.dx << "," << e.dy;
    }
    // The pixels diagonally outside two corners keep the cleared 0, so neither look spills over
    // there.
    EXPECT_EQ(pixel(right + 1, bottom + 1), 0u);
    EXPECT_EQ(pixel(39, 39), 0u);
  }
}

TEST_F(ButtonTest, TheLabelMovesOnePixelDownAndRightWhenPressed) {
  Button button;
  button.init(40, 40, "  OK  ", 0);
  button.drawUp();
  const Bytes up = page();
  button.drawDown();
  // The down look equals the up look's label shifted by one: compare the face rows of the label.
  bool shifted = true;
  // The window stays clear of the outer bevel, whose top and left lines are also 0 when pressed
  // and would pass for label ink.
  for (int y = 44; y <= 55; ++y) {
    for (int x = 44; x <= 92; ++x) {
      const unsigned wasInk = up[y * 320 + x] == 0;
      const unsigned isInk = pixel(x + 1, y + 1) == 0;
      if (wasInk != isInk) shifted = false;
    }
  }
  EXPECT_TRUE(shifted);
}

TEST_F(ButtonTest, DrawUpAfterDrawDownRestoresTheFirstLook) {
  writeBytes("pic.btn", testPicture(20, 16));
  // Runs once with a label and once with a picture, as both move when pressed and could leave
  // traces behind.
  for (int16_t picture : {0, 1}) {
    screen.clear(0);
    Button button;
    button.init(40, 40, picture ? "pic" : "CANCEL", picture);
    button.drawUp();
    const Bytes first = page();
    button.drawDown();
    // Without this, a drawDown that changed nothing would pass the final comparison too.
    EXPECT_NE(page(), first);
    button.drawUp();
    EXPECT_EQ(page(), first) << "picture " << picture;
  }
}

TEST_F(ButtonTest, APictureSitsOnTheFaceAndMovesWhenPressed) {
  writeBytes("pic.btn", testPicture(20, 16));
  Button button;
  button.init(40, 40, "pic", 1);
  ASSERT_NE(button.picture, nullptr);
  const unsigned mask = bgi::getmaxcolor();
  for (int pressed : {0, 1}) {
    if (pressed) {
      button.drawDown();
    } else {
      button.drawUp();
    }
    // Serves as the top as well, because the button's x and y are both 40. The 20x16 picture fills
    // the raised face, 42 to 61 by 42 to 57, and pressed it covers 43 to 62 by 43 to 58.
    const int left = 42 + pressed;
    bool same = true;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 20; ++x) same = same && pixel(left + x, left + y) == pictureColour(x, y, mask);
    }
    EXPECT_TRUE(same) << "pressed " << pressed;
  }
}

TEST_F(ButtonTest, HitAreaLeavesOutTheLastColumnAndRow) {
  Button button;
  button.init(40, 40, "  OK  ", 0);
  struct Case {
    int x, y;
    int16_t over;
  };
  // The button covers columns 40 to 97 and rows 40 to 59, so (96, 58) is the last point that
  // counts.
  const Case cases[] = {{40, 40, 1}, {96, 58, 1}, {97, 40, 0}, {40, 59, 0},
                        {39, 45, 0}, {45, 39, 0}, {60, 50, 1}};
  host().setButtons(0);
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    EXPECT_EQ(button.isPointerOver(), c.over) << c.x << "," << c.y;
  }
  host().movePointer(60, 50);
  host().setButtons(1);
  // The release is arranged before isClicked is called, since the mouse button must be up again by
  // the time that call returns.
  releaseAfter(40);
  EXPECT_EQ(button.isClicked(), 1);
  EXPECT_EQ(mouse.leftPressed(), 0);
}

// Broken or unfit picture files leave the button without a picture: it draws its bevel and a plain
// grey face.
TEST_F(ButtonTest, BrokenPictureFilesDrawNoPicture) {
  // The starting point for the cut-off cases. The next two pictures each exceed the 20-pixel limit
  // in one direction only.
  const Bytes full = testPicture(20, 20);
  const Bytes wide = testPicture(21, 4);
  const Bytes tall = testPicture(4, 21);
  struct Case {
    const char* what;
    bool exists;
    Bytes bytes;
  };
  const Case cases[] = {
      {"missing", false, {}},
      {"empty", true, {}},
      {"three bytes", true, Bytes(full.begin(), full.begin() + 3)},
      {"header only", true, Bytes(full.begin(), full.begin() + 4)},
      {"truncated", true, Bytes(full.begin(), full.end() - 1)},
      {"too wide", true, wide},
      {"too tall", true, tall},
      {"oversized header", true, join(join(word(0xFFFF), word(0xFFFF)), Bytes(600, 1))},
  };
  for (const Case& c : cases) {
    std::remove("bad.btn");
    if (c.exists) writeBytes("bad.btn", c.bytes);
    // Colour 5 differs from the face's 7, so any part of the face left unpainted fails the check.
    screen.clear(5);
    Button button;
    button.init(40, 40, "bad", 1);
    EXPECT_EQ(button.picture, nullptr) << c.what;
    button.drawUp();
    EXPECT_TRUE(allOf(42, 42, 61, 57, 7)) << c.what;
    button.drawDown();
    // One column and row more than in the raised look: the pressed bevel's inner right and bottom
    // lines have the face colour.
    EXPECT_TRUE(allOf(42, 42, 62, 58, 7)) << c.what;
  }
}

TEST_F(ButtonTest, ASmallerPictureNeedsOnlyItsOwnRows) {
  writeBytes("dot.btn", testPicture(5, 4));
  Button button;
  button.init(40, 40, "dot", 1);
  ASSERT_NE(button.picture, nullptr);
  button.drawUp();
  EXPECT_EQ(pixel(42, 42), pictureColour(0, 0, bgi::getmaxcolor()));
  EXPECT_EQ(pixel(46, 45), pictureColour(4, 3, bgi::getmaxcolor()));
  // The picture is five pixels wide, so column 47 is the first one to its right and shows the
  // plain face.
  EXPECT_EQ(pixel(47, 42), 7u);
}

}  // namespace
}  // namespace uikit
