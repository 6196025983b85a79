// SPDX-License-Identifier: MIT
#include "uikit/pictures/text_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/uikit/machine_test.h"

namespace uikit::testing {
namespace {

// Checks formatted text output by comparing whole screens. reference() records what outtextxy
// alone draws, each test then draws through the toolkit calls on the cleared screen, and the two
// pages must match pixel for pixel. Where a call takes its coordinates in variables, the tests
// also check whether they have moved.
class TextOutputTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
    bgi::setcolor(15);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  }
  // What outtextxy alone draws, on a clear screen.
  std::vector<uint8_t> reference(int x, int y, const char* text) {
    bgi::cleardevice();
    bgi::outtextxy(x, y, text);
    std::vector<uint8_t> out = page();
    bgi::cleardevice();
    return out;
  }
};

TEST_F(TextOutputTest, FormatsAndDrawsLikeOuttextxy) {
  const std::vector<uint8_t> save = reference(500, 26, "Save: ");
  printAt(500, 26, "Save: ");
  EXPECT_EQ(page(), save);

  const std::vector<uint8_t> number = reference(40, 60, "255 ");
  int16_t x = 40, y = 60;
  printAtRef(x, y, "%d ", 255);
  EXPECT_EQ(page(), number);
  // printAtRef leaves the variables as they were, unlike printLine, which advances them.
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 60);
}

TEST_F(TextOutputTest, LongOutputIsCutToTheBuffer) {
  // Right-justified at the screen edge, the visible end of the text shows where it was cut: callers
  // get at most 139 characters drawn.
  const std::string full = std::string(100, 'A') + std::string(50, 'B');
  // All 100 A's and 39 of the 50 B's remain. A cut at another length would change the number of
  // B's at the right edge.
  const std::string kept = full.substr(0, 139);
  bgi::settextjustify(bgi::RIGHT_TEXT, bgi::TOP_TEXT);
  const std::vector<uint8_t> cut = reference(639, 100, kept.c_str());
  printAt(639, 100, "%s", full.c_str());
  EXPECT_EQ(page(), cut);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

TEST_F(TextOutputTest, PrintLineMovesToTheNextLine) {
  struct Case {
    const char* what;
    int direction;
    int charSize;
    const char* text;
    int dx, dy;
  };
  // The step is the character height plus 2: 8 + 2 = 10, and 16 + 2 = 18 at double size. Vertical
  // text steps in x instead, and empty text still takes a line.
  const Case cases[] = {
      {"horizontal, 8x8 font", bgi::HORIZ_DIR, 1, "line", 0, 10},
      {"horizontal, empty text", bgi::HORIZ_DIR, 1, "", 0, 10},
      {"horizontal, double size", bgi::HORIZ_DIR, 2, "line", 0, 18},
      {"vertical, 8x8 font", bgi::VERT_DIR, 1, "line", 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bgi::settextstyle(bgi::DEFAULT_FONT, c.direction, c.charSize);
    const std::vector<uint8_t> first = reference(100, 100, c.text);
    int16_t x = 100, y = 100;
    printLine(x, y, "%s", c.text);
    EXPECT_EQ(page(), first);  // drawn as outtextxy draws it
    // The second call starts from the moved position, so steps must add up: y goes 100, 110, 120.
    printLine(x, y, "%s", c.text);
    EXPECT_EQ(x, 100 + 2 * c.dx);
    EXPECT_EQ(y, 100 + 2 * c.dy);
    bgi::cleardevice();
  }
  // SetUp chooses colour and justification but no text style, so the style is put back here.
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
}

TEST_F(TextOutputTest, EmptyOutputDrawsNothing) {
  const std::vector<uint8_t> before = page();
  int16_t x = 10, y = 10;
  printLine(x, y, "%s", "");
  printAt(10, 30, "%s", "");
  EXPECT_EQ(page(), before);
}

}  // namespace
}  // namespace uikit::testing
