// SPDX-License-Identifier: MIT
#include "uikit/pictures/picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/uikit/machine_test.h"
#include "uikit/platform/bios_utils.h"

namespace uikit::testing {
namespace {

namespace fs = std::filesystem;

// Each Picture owns the image: a copy would free it twice.
static_assert(!std::is_copy_constructible_v<Picture> && !std::is_copy_assignable_v<Picture>);

// Base for the Picture tests: VGA high mode with the mouse enabled, and a way to read back
// rectangles whose corners are inclusive, as they are for capture().
class PictureTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
  }
  // The pixels of a rectangle, row by row.
  std::vector<uint8_t> area(int left, int top, int right, int bottom) {
    std::vector<uint8_t> out;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) out.push_back(at(x, y));
    return out;
  }
};

class PictureRoundTrip : public PictureTest, public ::testing::WithParamInterface<Mode> {
 protected:
  // Calls MachineTest::SetUp and not PictureTest::SetUp, which would enter VGA high mode before
  // the mode under test.
  void SetUp() override {
    MachineTest::SetUp();
    start(GetParam());
  }
};

TEST_P(PictureRoundTrip, CaptureSaveLoadDrawsTheSamePixels) {
  paintPattern();
  Picture cut;
  cut.init(0, 0);
  // 9 pixels wide: the ninth column starts a byte of its own in each row.
  ASSERT_EQ(cut.capture(20, 30, 28, 39), 1);
  // Extents are one less than the size: columns 20 to 28 are 9 pixels, extent 8. The image starts
  // with both extents as little-endian words, hence 8, 0, 9, 0 below.
  EXPECT_EQ(cut.getExtentX(), 8);
  EXPECT_EQ(cut.getExtentY(), 9);
  EXPECT_EQ(cut.getImageSize(), bgi::imagesize(20, 30, 28, 39));
  const std::vector<uint8_t> header(cut.imageData(), cut.imageData() + 4);
  EXPECT_EQ(header, (std::vector<uint8_t>{8, 0, 9, 0}));

  const std::string name = GetParam() == Mode::VgaHigh ? "rt16.pic" : "rt256.cut";
  // Removes what an earlier run left, so the bytes read back can only come from this save.
  std::remove(name.c_str());
  cut.save(name.c_str());
  const std::vector<uint8_t> file = readBytes(name);
  // Must stop the test on a mismatch, since the comparison below reads as many bytes from the
  // image as the file holds.
  ASSERT_EQ(file.size(), cut.getImageSize());
  EXPECT_TRUE(std::equal(file.begin(), file.end(), cut.imageData()));

  const std::vector<uint8_t> original = area(20, 30, 28, 39);
  // The copy at (50, 50) covers columns 50 to 58 and rows 50 to 59. These two pixels lie just
  // outside it and show whether padding in the image's last byte spills onto the screen.
  const uint8_t besideRight = at(59, 55), besideBelow = at(55, 60);
  Picture back;
  back.init(50, 50);
  back.load(name.c_str());
  ASSERT_NE(back.imageData(), nullptr);
  EXPECT_EQ(back.getExtentX(), 8);
  EXPECT_EQ(back.getExtentY(), 9);
  EXPECT_EQ(back.getImageSize(), cut.getImageSize());
  back.draw();
  EXPECT_EQ(back.isShown(), 1);
  EXPECT_EQ(area(50, 50, 58, 59), original);
  EXPECT_EQ(at(59, 55), besideRight);
  EXPECT_EQ(at(55, 60), besideBelow);
}

INSTANTIATE_TEST_SUITE_P(BothModes, PictureRoundTrip, ::testing::Values(Mode::VgaHigh, Mode::Vga256));

TEST_F(PictureTest, EmptyPictureSavesNoFileAndFailedSaveLeavesNothing) {
  std::remove("empty.pic");
  Picture empty;
  empty.init(0, 0);
  empty.save("empty.pic");
  EXPECT_FALSE(fs::exists("empty.pic"));

  Picture held;
  ASSERT_EQ(held.capture(0, 0, 15, 15), 1);
  held.save("no_such_folder/held.pic");
  EXPECT_FALSE(fs::exists("no_such_folder"));
  // A successful save replaces an earlier file completely and leaves no temporary file beside it.
  writeBytes("held.pic", std::vector<uint8_t>(5000, 0xAB));
  // The old file is 5000 bytes, far more than the 16 x 16 image needs, so any remainder of it
  // would show in the size.
  held.save("held.pic");
  EXPECT_EQ(fs::file_size("held.pic"), held.getImageSize());
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().find("held.pic."), std::string::npos) << entry.path();
}

TEST_F(PictureTest, InitAndMissingFileEmptyThePicture) {
  paintPattern();
  const std::vector<uint8_t> before = page();
  Picture pic;
  // The picture must hold an image before the load; otherwise a load that did nothing on a missing
  // file would pass too.
  ASSERT_EQ(pic.capture(0, 0, 9, 9), 1);
  std::remove("missing.pic");
  pic.load("missing.pic");
  EXPECT_EQ(pic.imageData(), nullptr);
  pic.locate(100, 100);
  pic.draw();
  EXPECT_EQ(pic.isShown(), 0);
  EXPECT_EQ(page(), before);
  pic.save("missing.pic");
  EXPECT_FALSE(fs::exists("missing.pic"));

  ASSERT_EQ(pic.capture(0, 0, 9, 9), 1);
  pic.init(5, 5);
  EXPECT_EQ(pic.imageData(), nullptr);
}

// A row of 640 pixels takes 80 bytes in each of 4 planes, so 103 rows need 103 * 320 + 6 = 32966
// bytes, above 32767. One row less stays below the limit, and the last capture also shows that a
// refusal leaves the Picture usable.
TEST_F(PictureTest, TooLargeCaptureIsRefused) {
  Picture pic;
  // 640 x 103 in 16 colours needs 32966 bytes: beyond the signed 16-bit request.
  EXPECT_EQ(pic.capture(0, 0, 639, 102), 0);
  EXPECT_EQ(pic.imageData(), nullptr);
  EXPECT_EQ(pic.capture(0, 0, 639, 479), 0);
  EXPECT_EQ(pic.capture(0, 0, 639, 101), 1);  // 32326 bytes fit
}

// Broken files: each is loaded without harm, leaves the Picture empty and draws nothing.
struct BadFile {
  const char* what;
  std::vector<uint8_t> bytes;
};

// Builds a file from the two size words, low byte first, and dataBytes of filler. w1 and h1 are
// width and height less one, so header(9, 9, n) announces a 10 x 10 image.
std::vector<uint8_t> header(uint16_t w1, uint16_t h1, size_t dataBytes) {
  std::vector<uint8_t> b{uint8_t(w1), uint8_t(w1 >> 8), uint8_t(h1), uint8_t(h1 >> 8)};
  b.resize(4 + dataBytes, 0x5A);
  return b;
}

TEST_F(PictureTest, BrokenFilesLoadAsEmpty) {
  // The full size of a valid 10 x 10 file, header included. The truncated case below gets 4 +
  // (tenByTen - 5) bytes, exactly one too few.
  const unsigned tenByTen = bgi::imagesize(0, 0, 9, 9);
  // The 640 x 103 case carries 33004 bytes where 32966 are needed, so it has to be refused for its
  // size and not for missing data.
  const std::vector<BadFile> cases = {
      {"empty", {}},
      {"three bytes", {9, 0, 9}},
      {"header only", header(9, 9, 0)},
      {"truncated by one byte", header(9, 9, tenByTen - 5)},
      {"wrong size words: 20x20 header on a 10x10 image",
       [&] {
         auto b = header(19, 19, 0);
         b.resize(tenByTen, 0x5A);
         return b;
       }()},
      {"oversized header, 0xFFFF from imagesize", header(0x7FFF, 0x7FFF, 100)},
      {"image of 32768 bytes or more", header(639, 102, 33000)},
      {"negative size words", header(0xFFFF, 0xFFFF, 100)},
  };
  paintPattern();
  const std::vector<uint8_t> before = page();
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes("bad.pic", c.bytes);
    Picture pic;
    // Starts from a held image, so that a null pointer afterwards proves that the load dropped it.
    ASSERT_EQ(pic.capture(0, 0, 9, 9), 1);
    pic.load("bad.pic");
    EXPECT_EQ(pic.imageData(), nullptr);
    pic.locate(200, 200);
    pic.draw();
    pic.drawXor();
    EXPECT_EQ(page(), before);
  }
}

TEST_F(PictureTest, FileLongerThanItsHeaderLoadsTheHeadersImage) {
  paintPattern();
  Picture cut;
  ASSERT_EQ(cut.capture(10, 10, 19, 19), 1);
  std::vector<uint8_t> bytes(cut.imageData(), cut.imageData() + cut.getImageSize());
  // The size must come from the header and not from the file's length: the 300 extra bytes are
  // left out of getImageSize().
  bytes.resize(bytes.size() + 300, 0xEE);
  writeBytes("long.pic", bytes);
  Picture pic;
  pic.init(300, 300);
  pic.load("long.pic");
  ASSERT_NE(pic.imageData(), nullptr);
  EXPECT_EQ(pic.getImageSize(), cut.getImageSize());
  pic.draw();
  EXPECT_EQ(area(300, 300, 309, 309), area(10, 10, 19, 19));
}

TEST_F(PictureTest, DrawModesCombineWithTheScreen) {
  struct Case {
    const char* what;
    void (Picture::*draw)();
    uint8_t (*expect)(uint8_t screen, uint8_t image);
  };
  // Each expectation works on one pixel's colour number. The mask in "not" keeps the 4 bits of a
  // 16-colour pixel: 5 becomes 10.
  const Case cases[] = {
      {"copy", &Picture::draw, [](uint8_t, uint8_t i) { return i; }},
      {"xor", &Picture::drawXor, [](uint8_t s, uint8_t i) { return uint8_t(s ^ i); }},
      {"or", &Picture::drawOr, [](uint8_t s, uint8_t i) { return uint8_t(s | i); }},
      {"and", &Picture::drawAnd, [](uint8_t s, uint8_t i) { return uint8_t(s & i); }},
      {"not", &Picture::drawNot, [](uint8_t, uint8_t i) { return uint8_t(~i & 0x0F); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Painted anew for each case, because the case before has drawn over the target area.
    paintPattern();
    Picture pic;
    ASSERT_EQ(pic.capture(0, 0, 15, 7), 1);
    // Column 101 is not a multiple of 8, so in the planar mode the image has to be shifted across
    // byte borders. The target lies clear of the source, and both are read before drawing.
    const std::vector<uint8_t> image = area(0, 0, 15, 7), screen = area(101, 50, 116, 57);
    pic.locate(101, 50);
    (pic.*c.draw)();
    EXPECT_EQ(pic.isShown(), 1);
    const std::vector<uint8_t> after = area(101, 50, 116, 57);
    for (size_t i = 0; i < image.size(); ++i) ASSERT_EQ(after[i], c.expect(screen[i], image[i])) << i;
  }
}

// Erasing works like a second XOR: it restores the screen after drawXor(), but leaves black after
// draw(), where the image meets itself. The shown flag matters because one more XOR would bring
// the image back.
TEST_F(PictureTest, EraseTakesOffWhatWasDrawn) {
  paintPattern();
  const std::vector<uint8_t> before = page();
  Picture pic;
  ASSERT_EQ(pic.capture(0, 0, 19, 9), 1);
  pic.locate(200, 100);
  pic.drawXor();
  EXPECT_NE(page(), before);
  pic.erase();
  EXPECT_EQ(pic.isShown(), 0);
  EXPECT_EQ(page(), before);
  pic.erase();  // not shown: nothing happens
  EXPECT_EQ(page(), before);

  pic.draw();
  pic.erase();
  // 20 x 10 pixels, all 0: a plain copy does not keep what was underneath.
  EXPECT_EQ(area(200, 100, 219, 109), std::vector<uint8_t>(200, 0));

  paintPattern();
  const std::vector<uint8_t> underOldPlace = area(200, 100, 219, 109);
  pic.drawXor();
  pic.redrawAt(300, 200);  // taken off the old place, copied at the new one
  EXPECT_EQ(area(200, 100, 219, 109), underOldPlace);
  // Painting again has restored the captured corner, so it can serve as the reference for the
  // moved image.
  EXPECT_EQ(area(300, 200, 319, 209), area(0, 0, 19, 9));
  EXPECT_EQ(pic.getX(), 300);
  EXPECT_EQ(pic.getY(), 200);
}

TEST_F(PictureTest, PointerInsideIsStrict) {
  Picture pic;
  ASSERT_EQ(pic.capture(0, 0, 9, 9), 1);
  pic.locate(100, 100);
  struct Case {
    int x, y, inside;
  };
  // The image covers 100 to 109 both ways, but its outermost pixels do not count: 101 and 108 are
  // inside, 100 and 109 are not.
  const Case cases[] = {{101, 101, 1}, {108, 108, 1}, {105, 105, 1}, {100, 105, 0}, {109, 105, 0},
                        {105, 100, 0}, {105, 109, 0}, {99, 99, 0},   {200, 200, 0}};
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    EXPECT_EQ(pic.isPointerInside(), c.inside) << c.x << "," << c.y;
  }
}

// Click tests on a 20 x 20 picture at (100, 100) with the pointer well inside. Time moves on
// through host().advance(), so the limit of 9 ticks can be approached from both sides.
class ClickTest : public PictureTest {
 protected:
  // A tick is 65536 / 1193182 s, about 54925.4 µs; rounded up, n * kTick is never shorter than n
  // ticks.
  static constexpr int64_t kTick = 54926;  // µs per BIOS tick

  void SetUp() override {
    PictureTest::SetUp();
    // Has to come before capture(), because init() drops any image held.
    pic.init(100, 100);
    ASSERT_EQ(pic.capture(0, 0, 19, 19), 1);
    host().movePointer(110, 110);
  }
  // A press that the code under test sees, released while it waits.
  void pressDuring(int16_t (Picture::*test)(), int16_t expected) {
    // The button is down before the call, so the press is seen at once; the script's only step
    // then lets it go, which ends the wait for the release.
    host().setButtons(kLeft);
    InputScript script(host());
    script.buttons(0);
    EXPECT_EQ((pic.*test)(), expected);
    EXPECT_FALSE(script.gaveUp());
  }

  Picture pic;
};

TEST_F(ClickTest, SingleAndDoubleClicks) {
  pressDuring(&Picture::isClicked, 1);
  EXPECT_EQ(pic.isClicked(), 1);  // still a single click within the 9 ticks
  host().advance(3 * kTick);
  pressDuring(&Picture::isDoubleClicked, 1);
  // A double click uses up the count, so neither query reports it again.
  EXPECT_EQ(pic.getClickCount(), 0);
  EXPECT_EQ(pic.isDoubleClicked(), 0);
  EXPECT_EQ(pic.isClicked(), 0);

  // The second press may come as late as 9 ticks after the first.
  host().advance(20 * kTick);
  pressDuring(&Picture::isClicked, 1);
  // The extra 1000 µs carry the clock safely past the ninth tick while staying short of the tenth.
  host().advance(9 * kTick + 1000);
  pressDuring(&Picture::isDoubleClicked, 1);

  host().advance(20 * kTick);
  pressDuring(&Picture::isClicked, 1);
  host().advance(12 * kTick);  // too late for a double click: the count starts again
  pressDuring(&Picture::isDoubleClicked, 0);
  EXPECT_EQ(pic.getClickCount(), 1);
  host().advance(12 * kTick);
  // With no new press the old click has expired: trackClick() still returns 1 for the pointer
  // inside, but the count falls to 0.
  EXPECT_EQ(pic.trackClick(), 1);
  EXPECT_EQ(pic.getClickCount(), 0);
  EXPECT_EQ(pic.isClicked(), 0);
}

TEST_F(ClickTest, PressOutsideIsNotCountedAndDoesNotWait) {
  host().movePointer(100, 110);  // on the outer column
  host().setButtons(kLeft);
  // No step releases the button, so a call that waited for the release would end only by the
  // script giving up, which is checked below.
  InputScript script(host());  // ends a wrong wait for the release
  EXPECT_EQ(pic.trackClick(), 0);
  EXPECT_EQ(pic.getClickCount(), 0);
  EXPECT_FALSE(script.gaveUp());
  host().setButtons(0);
}

}  // namespace
}  // namespace uikit::testing
