// SPDX-License-Identifier: MIT
#include "uikit/pictures/window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/uikit/machine_test.h"

namespace uikit::testing {
namespace {

// Each Window owns the saved background: a copy would free it twice.
static_assert(!std::is_copy_constructible_v<Window> && !std::is_copy_assignable_v<Window>);

namespace fs = std::filesystem;

// Checks a window's whole life: drawing it, keeping the background it covers in memory or in a
// file, hit-testing its parts, dragging, resizing and closing. SetUp fills the screen with a
// pattern and keeps a copy of it, so a test can close its window and compare the full page to see
// that the background came back. The drag and resize tests queue their pointer moves and the
// button release before the call, because the call returns only after the scripted input has
// played out.
class WindowTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
    paintPattern();
    before = page();
  }
  std::vector<uint8_t> before;
};

TEST_F(WindowTest, OpenDrawsAndCloseRestoresFromMemory) {
  Window w;
  w.init(100, 80, 200, 120, 1, 15, 9, "Notes");
  w.open();
  EXPECT_TRUE(w.holdsBackground());
  EXPECT_EQ(at(100, 80), 0);   // outer frame
  EXPECT_EQ(at(103, 150), 0);  // inner frame
  EXPECT_EQ(at(150, 150), 1);  // body
  EXPECT_EQ(at(296, 85), 9);   // title bar, right end
  // These three neighbouring pixels lie between the outer frame at column 100 and the inner frame
  // at 103. The border there mixes colours 4 and 0, so the test accepts either at each pixel but
  // wants at least one 4.
  const uint8_t band1 = at(101, 150), band2 = at(102, 150), band3 = at(102, 151);
  EXPECT_TRUE((band1 == 4 || band1 == 0) && (band2 == 4 || band2 == 0) && (band3 == 4 || band3 == 0));
  EXPECT_TRUE(band1 == 4 || band2 == 4 || band3 == 4);
  w.close();
  EXPECT_FALSE(w.holdsBackground());
  EXPECT_EQ(page(), before);
}

TEST_F(WindowTest, BackgroundMovedToTheFileComesBackOnClose) {
  // Removes a file left by an earlier run, so that the one read below must come from this
  // saveBackground().
  std::remove("Notebook.w");
  Window w;
  w.init(50, 60, 150, 90, 2, 15, 1, "Notebook12");  // the file takes the first 8 characters
  w.open();
  ASSERT_EQ(w.saveBackground(), 1);
  EXPECT_FALSE(w.holdsBackground());
  const std::vector<uint8_t> file = readBytes("Notebook.w");
  // Both corners count: an extent of 150 by 90 covers 151 by 91 pixels, from (50, 60) to (200,
  // 150).
  ASSERT_EQ(file.size(), bgi::imagesize(50, 60, 200, 150));
  // The image starts with two little-endian 16-bit words holding the extents, that is, the pixel
  // counts less one.
  EXPECT_EQ(file[0] | file[1] << 8, 150);
  EXPECT_EQ(file[2] | file[3] << 8, 90);
  w.close();
  EXPECT_EQ(page(), before);
  // Closing reads the file back but does not delete it.
  EXPECT_TRUE(fs::exists("Notebook.w"));
  EXPECT_EQ(w.saveBackground(), 0);  // nothing held any more: no file written from nothing
}

TEST_F(WindowTest, TitlesAgreeingInEightCharactersShareOneFile) {
  // The two longer names are removed as well, so that finding one later could only mean that a
  // full title had been used as a file name.
  for (const char* f : {"Shared_w.w", "Shared_w1.w", "Shared_w2.w"}) std::remove(f);
  Window a, b;
  a.init(20, 30, 100, 60, 2, 15, 1, "Shared_w1");
  b.init(300, 200, 120, 80, 3, 15, 1, "Shared_w2");
  char nameA[16], nameB[16];
  ASSERT_TRUE(a.fileName(nameA));
  ASSERT_TRUE(b.fileName(nameB));
  EXPECT_STREQ(nameA, "Shared_w.w");
  EXPECT_STREQ(nameB, "Shared_w.w");

  // The windows do not overlap: a ends at (120, 90) and b begins at (300, 200). Each background
  // can therefore be judged on its own.
  a.open();
  b.open();
  ASSERT_EQ(a.saveBackground(), 1);
  ASSERT_EQ(b.saveBackground(), 1);  // replaces a's file
  EXPECT_EQ(fs::file_size("Shared_w.w"), bgi::imagesize(300, 200, 420, 280));
  b.close();
  // b's area is restored by now, while a is still drawn.
  const std::vector<uint8_t> withA = page();
  // a's file now holds an area of another size: it is refused rather than drawn.
  a.close();
  EXPECT_EQ(page(), withA);
  EXPECT_FALSE(a.holdsBackground());
  EXPECT_FALSE(fs::exists("Shared_w1.w"));
}

// A title that cannot serve as a file name makes fileName() return false and saveBackground()
// return 0. The area must then stay in memory, or close() would have nothing to restore.
TEST_F(WindowTest, TitleWithPathSeparatorKeepsTheAreaInMemory) {
  Window w;
  w.init(100, 100, 120, 80, 2, 15, 1, "../up");
  w.open();
  char name[16];
  EXPECT_FALSE(w.fileName(name));
  EXPECT_EQ(w.saveBackground(), 0);
  EXPECT_TRUE(w.holdsBackground());
  w.close();
  EXPECT_EQ(page(), before);
}

TEST_F(WindowTest, AreaTooLargeRingsTheBellAndRestoresNothing) {
  std::remove("Huge.w");
  Window w;
  // Extents of 639 and 479 cover the full 640 by 480 screen.
  w.init(0, 0, 639, 479, 2, 15, 1, "Huge");
  // The output length is noted first, so that only what open() itself writes is compared with the
  // bell.
  const size_t written = host().standardOutput().size();
  w.open();
  EXPECT_EQ(host().standardOutput().substr(written), "\a");
  EXPECT_FALSE(w.holdsBackground());
  EXPECT_EQ(at(320, 240), 2);
  EXPECT_TRUE(host().frame().cursor.visible);  // drawn without saving, the cursor shows again
  const std::vector<uint8_t> drawn = page();
  // With no background held, close() leaves the window's pixels on the screen.
  w.close();
  EXPECT_EQ(page(), drawn);
}

TEST_F(WindowTest, CountFollowsSetUpsAndDestructions) {
  // The count is shared by all windows, so the test measures changes from its present value
  // instead of assuming zero.
  const int16_t start = Window::count();
  {
    Window a;
    a.init(0, 0, 50, 50, 1, 15, 1, "A");
    EXPECT_EQ(Window::count(), start + 1);
    a.init(10, 10, 50, 50, 1, 15, 1, "A");
    EXPECT_EQ(Window::count(), start + 2);
    Window b;
    b.init(0, 0, 50, 50, 1, 15, 1, "B");
    EXPECT_EQ(Window::count(), start + 3);
  }
  // Three set-ups add 3 and two destructions take away 2, which leaves 1.
  EXPECT_EQ(Window::count(), start + 1);  // set-ups are counted, not windows
}

TEST_F(WindowTest, HitAreas) {
  Window w;
  // The window is set up but never opened: the hit tests need its position, not its picture.
  w.init(100, 100, 200, 100, 1, 15, 9, "Hits");
  struct Case {
    int x, y;
    int closeBox, titleBar, corner;
  };
  // The window spans (100, 100) to (300, 200). The points straddle the edges of each area: the
  // close box ends at column 118, the title bar runs from column 120 to 295 and row 105 to 118,
  // and the corner takes columns 296 to 300. Column 119 belongs to none of them.
  const Case cases[] = {
      {104, 104, 1, 0, 0}, {118, 118, 1, 0, 0}, {119, 110, 0, 0, 0}, {120, 110, 0, 1, 0}, {295, 110, 0, 1, 0},
      {296, 110, 0, 0, 0}, {150, 104, 0, 0, 0}, {150, 105, 0, 1, 0}, {150, 118, 0, 1, 0}, {150, 119, 0, 0, 0},
      {296, 196, 0, 0, 1}, {300, 200, 0, 0, 1}, {295, 200, 0, 0, 0}, {301, 200, 0, 0, 0},
  };
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    EXPECT_EQ(w.isOverCloseBox(), c.closeBox) << c.x << "," << c.y;
    EXPECT_EQ(w.isOverTitleBar(), c.titleBar) << c.x << "," << c.y;
    EXPECT_EQ(w.isOverResizeCorner(), c.corner) << c.x << "," << c.y;
  }
}

TEST_F(WindowTest, DragMovesTheWindowAndKeepsItOnScreen) {
  struct Case {
    const char* what;
    int toX, toY;  // pointer at the release; the press is at (150, 110)
    int16_t x, y;
  };
  // The window moves by the pointer's travel and then stays one pixel clear of the screen edge.
  // For the right edge, 100 + (639 - 150) = 589 is limited to 639 - 200 - 1 = 438. Column 0 itself
  // is already too far left and becomes 1.
  const Case cases[] = {
      {"no movement", 150, 110, 100, 100},
      {"right and down", 180, 130, 130, 120},
      {"left edge", 20, 110, 1, 100},
      {"exactly to column 0", 50, 110, 1, 100},
      {"right edge", 639, 110, 639 - 200 - 1, 100},
      {"top edge", 150, 0, 100, 1},
      {"bottom edge", 150, 479, 100, 479 - 100 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    w.init(100, 100, 200, 100, 1, 15, 9, "Drag");
    w.open();
    host().movePointer(150, 110);
    host().setButtons(kLeft);
    InputScript script(host());
    // The stop halfway gives the drag an intermediate position, so an outline left behind there
    // would show in the final page comparison.
    script.move((150 + c.toX) / 2, (110 + c.toY) / 2).move(c.toX, c.toY).buttons(0);
    w.drag();
    EXPECT_FALSE(script.gaveUp());
    EXPECT_EQ(w.x, c.x);
    EXPECT_EQ(w.y, c.y);
    // The close box stores its own coordinates and has to move with the window, or hit tests would
    // still use the old place.
    EXPECT_EQ(w.closeBox.x, c.x + 4);
    EXPECT_EQ(w.closeBox.y, c.y + 4);
    EXPECT_EQ(at(c.x, c.y), 0);             // frame at the new place
    EXPECT_EQ(at(c.x + 100, c.y + 60), 1);  // body
    w.close();
    EXPECT_EQ(page(), before);  // outline gone, both places restored
  }
}

TEST_F(WindowTest, ResizeFollowsThePointerDownToTheMinimum) {
  struct Case {
    const char* what;
    int toX, toY;  // pointer at the release; the press is on the corner at (300, 200)
    int16_t width, height;
  };
  // The top left corner stays at (100, 100), so the new size is the pointer position less 100: a
  // release at (400, 300) gives 300 by 200. The minimum width is the title's width plus 30, here
  // 62, and the minimum height is 25.
  const Case cases[] = {
      {"larger", 400, 300, 300, 200},
      {"smaller", 250, 170, 150, 70},
      {"below the minimum", 0, 0, 32 + 30, 25},  // title "Size" is 32 pixels wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    w.init(100, 100, 200, 100, 1, 15, 9, "Size");
    w.open();
    host().movePointer(300, 200);
    host().setButtons(kLeft);
    InputScript script(host());
    script.move(c.toX, c.toY).then([] {}).buttons(0);
    w.resize();
    EXPECT_FALSE(script.gaveUp());
    EXPECT_EQ(w.getWidth(), c.width);
    EXPECT_EQ(w.getHeight(), c.height);
    // The frame's bottom right pixel must lie at the new extent.
    EXPECT_EQ(at(100 + c.width, 100 + c.height), 0);
    // The pointer has the whole screen again.
    host().movePointer(0, 0);
    EXPECT_EQ(mouse.x(), 0);
    EXPECT_EQ(mouse.y(), 0);
    w.close();
    EXPECT_EQ(page(), before);
  }
}

}  // namespace
}  // namespace uikit::testing
