// SPDX-License-Identifier: MIT
#include "uikit/controls/icon_button.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "tests/uikit/controls/control_fixture.h"

namespace uikit {
namespace {

using testing::Bytes;
using testing::ControlFixture;
using testing::writeBytes;

// Each IconButton owns the icon image: a copy would free it twice.
static_assert(!std::is_copy_constructible_v<IconButton> && !std::is_copy_assignable_v<IconButton>);

// Both screen modes: the 640-wide one with 32x32 icons behind a leading word, the 320-wide one
// with 20x16 icons from offset 0.
struct Mode {
  // Selects both the screen mode and the file layout: true means a two-byte word stands before the
  // image.
  bool wide;
  // size is the byte count of the whole icon file, leading word included; w and h are in pixels.
  int size, w, h;
};

// Runs each TEST_P once per Mode. The fixture already is a gtest test, so only the parameter
// interface is added. The leading :: is needed because plain testing would find uikit::testing
// here.
class IconButtonTest : public ControlFixture, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    if (GetParam().wide) {
      startHigh();
    } else {
      start256();
    }
  }
  int w() const { return GetParam().w; }
  int h() const { return GetParam().h; }
  // An icon file of the mode's layout holding the test picture.
  Bytes iconFile(uint16_t leadingWord = 0) {
    // Building the image paints on the screen at (0, 0) and then blackens that area, so tests that
    // need another background clear the screen afterwards.
    const Bytes image = testPicture(w(), h());
    return GetParam().wide ? join(word(leadingWord), image) : image;
  }
  // True when the icon at (x, y) shows the test picture, colours inverted when asked.
  bool showsPicture(int x, int y, bool inverted) {
    const unsigned mask = bgi::getmaxcolor();
    for (int dy = 0; dy < h(); ++dy) {
      for (int dx = 0; dx < w(); ++dx) {
        unsigned c = pictureColour(dx, dy, mask);
        // The mask keeps the inverted value inside the palette: with 16 colours, 1 becomes ~1 & 15
        // = 14.
        if (inverted) c = ~c & mask;
        if (pixel(x + dx, y + dy) != c) return false;
      }
    }
    return true;
  }
  bool framed(int x, int y) {
    // The black frame lies one pixel outside the icon: for a 32x32 icon at (50, 60) it runs from
    // (49, 59) to (82, 92).
    return allOf(x - 1, y - 1, x + w(), y - 1, 0) && allOf(x - 1, y + h(), x + w(), y + h(), 0) &&
           allOf(x - 1, y - 1, x - 1, y + h(), 0) && allOf(x + w(), y - 1, x + w(), y + h(), 0);
  }
};

TEST_P(IconButtonTest, ReadsTheWholeFileOfItsMode) {
  const Bytes file = iconFile();
  EXPECT_EQ(file.size(), static_cast<size_t>(GetParam().size));
  writeBytes("tool.icn", file);
  screen.clear(2);
  IconButton button;
  button.init(50, 60, "tool");
  ASSERT_NE(button.image, nullptr);
  EXPECT_EQ(button.isSelected(), 0);
  button.draw();
  EXPECT_TRUE(showsPicture(50, 60, false));
  EXPECT_TRUE(framed(50, 60));
  // Two pixels out is beyond the frame, so the background must survive there, although the hit
  // area does reach this point.
  EXPECT_EQ(pixel(48, 58), 2u);
  EXPECT_EQ(pixel(50 + w() + 1, 60 + h() + 1), 2u);
}

TEST_P(IconButtonTest, SelectInvertsAndDrawRestores) {
  writeBytes("tool.icn", iconFile());
  IconButton button;
  button.init(50, 60, "tool");
  button.draw();
  const Bytes normal = page();
  // A select() that merely inverted what is on the screen would bring the normal picture back on
  // the second pass.
  for (int i = 0; i < 2; ++i) {  // selecting twice leaves the same picture
    button.select();
    EXPECT_EQ(button.isSelected(), 1);
    EXPECT_TRUE(showsPicture(50, 60, true));
    EXPECT_TRUE(framed(50, 60));
  }
  button.draw();
  EXPECT_EQ(button.isSelected(), 0);
  EXPECT_EQ(page(), normal);
  button.select();
  // Reading the icon again into a used button also drops its selection.
  button.init(50, 60, "tool");
  EXPECT_EQ(button.isSelected(), 0);
}

TEST_P(IconButtonTest, HitAreaStartsTwoPixelsOutside) {
  IconButton button;
  // No such file is written, so this also shows that hit testing works without a picture.
  button.init(50, 60, "none");
  // The wide area ends on the last icon column, 81. The narrow one ends at 70, one past the last
  // icon column 69 and thus on the frame; its bottom, 75, is the last icon row.
  const int right = GetParam().wide ? 50 + 31 : 50 + 20;
  const int bottom = GetParam().wide ? 60 + 31 : 60 + 15;
  struct Case {
    int x, y;
    int16_t over;
  };
  const Case cases[] = {{48, 58, 1},        {47, 60, 0},         {50, 57, 0},    {right, bottom, 1},
                        {right + 1, 60, 0}, {50, bottom + 1, 0}, {right, 58, 1}, {60, 70, 1}};
  host().setButtons(3);  // buttons are not looked at
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    EXPECT_EQ(button.isPointerOver(), c.over) << c.x << "," << c.y;
  }
  host().setButtons(1);
  host().movePointer(60, 70);
  // isClicked() returns after the release, which comes on the 30th poll.
  releaseAfter(30);
  EXPECT_EQ(button.isClicked(), 1);
}

// Missing, short or unfit files leave the button without a picture: the frame is drawn and the
// inside is left as it was.
TEST_P(IconButtonTest, BrokenIconFilesDrawOnlyTheFrame) {
  const Bytes good = iconFile();
  // A well-formed image with the dimensions of the other mode, wrapped in this mode's layout, so
  // that only its size makes it unfit.
  const Bytes other = GetParam().wide ? join(word(0), testPicture(20, 16)) : testPicture(32, 32);
  struct Case {
    const char* what;
    bool exists;
    Bytes bytes;
  };
  const Case cases[] = {
      {"missing", false, {}},
      {"empty", true, {}},
      {"one byte", true, {1}},
      {"header only", true, Bytes(good.begin(), good.begin() + 6)},
      {"truncated", true, Bytes(good.begin(), good.end() - 1)},
      {"the other mode's icon", true, other},
      {"oversized header", true,
       join(GetParam().wide ? word(0) : Bytes{},
            join(join(word(0x7FFF), word(0x7FFF)), Bytes(good.size(), 3)))},
      {"leading word missing", true,
       GetParam().wide ? Bytes(good.begin() + 2, good.end()) : join(word(0), good)},
  };
  for (const Case& c : cases) {
    // Clears away the file of the previous case, since all cases share one name.
    std::remove("bad.icn");
    if (c.exists) writeBytes("bad.icn", c.bytes);
    screen.clear(2);
    IconButton button;
    button.init(50, 60, "bad");
    EXPECT_EQ(button.image, nullptr) << c.what;
    button.draw();
    EXPECT_TRUE(framed(50, 60)) << c.what;
    // Colour 2 is the cleared background; finding it unchanged shows that neither draw() nor,
    // below, select() touched the inside.
    EXPECT_TRUE(allOf(50, 60, 50 + w() - 1, 60 + h() - 1, 2)) << c.what;
    button.select();
    EXPECT_TRUE(allOf(50, 60, 50 + w() - 1, 60 + h() - 1, 2)) << c.what;
    // The selected state is set even without a picture, whereas an IconSet without frames stays
    // unselected.
    EXPECT_EQ(button.isSelected(), 1);
  }
}

// 520 is the leading word's 2 bytes plus 518 for the 32x32 image; the 390 bytes of the narrow icon
// have no word before them.
INSTANTIATE_TEST_SUITE_P(Modes, IconButtonTest,
                         ::testing::Values(Mode{true, 520, 32, 32}, Mode{false, 390, 20, 16}),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                           // gtest needs a distinct name of letters and digits for each parameter.
                           return std::string(info.param.wide ? "Wide640" : "Narrow320");
                         });

class WideIconTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    startHigh();
  }
};

TEST_F(WideIconTest, AMultiFrameFileShowsItsFirstFrame) {
  const Bytes first = testPicture(32, 32);
  bgi::setfillstyle(bgi::SOLID_FILL, 9);
  bgi::bar(0, 0, 31, 31);
  Bytes second(first.size());
  bgi::getimage(0, 0, 31, 31, second.data());
  // The word is 5 although three frames follow; the button still shows the image right behind it.
  writeBytes("anim.icn", join(join(join(word(5), first), second), second));
  screen.clear(0);
  IconButton button;
  button.init(100, 100, "anim");
  button.draw();
  // This corner tells the frames apart: it is 1 in the first and 9 in the others.
  EXPECT_EQ(pixel(100, 100), pictureColour(0, 0, 15));
  EXPECT_EQ(pixel(131, 131), pictureColour(31, 31, 15));
}

}  // namespace
}  // namespace uikit
