// SPDX-License-Identifier: MIT
// Image buffers: sizes, header, the five drawing modes in both colour depths, and clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::BothDepthsTest;

// Cuts rectangles out of the page, draws them elsewhere and compares the result with pixel values
// worked out independently. A test paints the page, grabs a buffer, usually clears or snapshots
// the page, then puts the buffer back and reads single pixels. The order matters, because the grab
// must come before the page is cleared or drawn over. Each test runs twice, and GetParam() is
// false for 16 colours and true for 256. Colour, fill style and viewport are library-wide state
// that carries over from one step of a test to the next.
class ImagesTest : public BothDepthsTest {
 protected:
  // Sizes the buffer with imagesize, so getimage has to stay within that count even where it is
  // capped at 0xFFFF. The non-zero fill shows up in comparisons if getimage leaves a byte
  // unwritten.
  static std::vector<uint8_t> grab(int left, int top, int right, int bottom, uint8_t fill = 0xA5) {
    std::vector<uint8_t> buffer(imagesize(left, top, right, bottom), fill);
    getimage(left, top, right, bottom, buffer.data());
    return buffer;
  }
};

TEST_P(ImagesTest, SizeFollowsTheFormula) {
  struct Case {
    int left, top, right, bottom;
    unsigned size16, size256;
  };
  // A size is 6 bytes plus the rows, with the width rounded up to a multiple of 8 pixels. For
  // 20x20 a row is 24 pixels, which is 12 bytes in 16 colours and 24 in 256, giving 246 and 486.
  // At 516x127 the 256-colour sum is 520 * 127 + 6 = 66046, past 16 bits, so the result is 0xFFFF.
  const Case cases[] = {
      {0, 0, 31, 31, 518, 1030},         // icons
      {0, 0, 19, 19, 246, 486},          // button pictures
      {0, 0, 31, 23, 390, 774},          //
      {0, 0, 23, 15, 198, 390},          //
      {0, 0, 0, 0, 10, 14},              // one pixel: a whole byte group
      {10, 10, 525, 135, 32766, 65526},  // the widest cut the paint program accepts
      {10, 10, 525, 136, 33026, 0xFFFF},
      {0, 0, 639, 479, 0xFFFF, 0xFFFF},  // a whole page
      {31, 31, 0, 0, 518, 1030},         // corners the other way round
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    EXPECT_EQ(imagesize(c.left, c.top, c.right, c.bottom), GetParam() ? c.size256 : c.size16);
  }
}

TEST_P(ImagesTest, HeaderHoldsWidthAndHeightMinusOne) {
  // Columns 5 to 304 are 300 pixels, stored as 299 = 0x012B with the low byte first. Rows 7 to 16
  // are 10, stored as 9.
  std::vector<uint8_t> b = grab(5, 7, 304, 16);
  EXPECT_EQ(b[0], 0x2B);  // 299
  EXPECT_EQ(b[1], 0x01);
  EXPECT_EQ(b[2], 9);
  EXPECT_EQ(b[3], 0);
}

TEST_P(ImagesTest, GetimageFillsEveryByteOfTheBuffer) {
  // Whatever the buffer held before, the same screen gives the same bytes, so a buffer written to a
  // file and read back draws the same picture.
  scribble();
  for (int w : {1, 7, 8, 9, 33}) {
    SCOPED_TRACE(w);
    // Opposite fills make any byte that getimage skips differ between the two buffers, including
    // the padding bits of widths that are not a multiple of 8.
    std::vector<uint8_t> a = grab(3, 4, 3 + w - 1, 14, 0x00), b = grab(3, 4, 3 + w - 1, 14, 0xFF);
    EXPECT_EQ(a, b);
    // tmpfile opens in binary update mode, so no byte is translated on the way, and fclose removes
    // the file.
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(a.data(), 1, a.size(), f);
    std::rewind(f);
    std::vector<uint8_t> back(a.size());
    EXPECT_EQ(std::fread(back.data(), 1, back.size(), f), back.size());
    std::fclose(f);
    cleardevice();
    putimage(3, 4, back.data(), COPY_PUT);
    std::vector<uint8_t> c = grab(3, 4, 3 + w - 1, 14);
    EXPECT_EQ(c, a);
    scribble();
  }
}

TEST_P(ImagesTest, RoundTripInEveryMode) {
  uint8_t mask = GetParam() ? 0xFF : 0x0F;
  struct Case {
    int op;
    uint8_t (*combine)(uint8_t screen, uint8_t image, uint8_t mask);
  };
  // Each function works out one pixel from the old screen and the image. The mask matters for
  // NOT_PUT, where ~3 must become 12 in 16 colours, not 252.
  const Case cases[] = {
      {COPY_PUT, [](uint8_t, uint8_t i, uint8_t) { return i; }},
      {XOR_PUT, [](uint8_t s, uint8_t i, uint8_t) { return uint8_t(s ^ i); }},
      {OR_PUT, [](uint8_t s, uint8_t i, uint8_t) { return uint8_t(s | i); }},
      {AND_PUT, [](uint8_t s, uint8_t i, uint8_t) { return uint8_t(s & i); }},
      {NOT_PUT, [](uint8_t, uint8_t i, uint8_t m) { return uint8_t(~i & m); }},
  };
  const int w = 37, h = 11, sx = 5, sy = 3, dx = 101, dy = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    scribble();
    std::vector<uint8_t> image = grab(sx, sy, sx + w - 1, sy + h - 1);
    // Taken before putimage because it supplies both operands: the old screen at the target and
    // the image at its source. The two rectangles do not overlap.
    std::vector<uint8_t> before = snapshot();
    putimage(dx, dy, image.data(), c.op);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t screen = before[(dy + y) * width() + dx + x], pic = before[(sy + y) * width() + sx + x];
        ASSERT_EQ(at(dx + x, dy + y), c.combine(screen, pic, mask)) << x << "," << y;
      }
    // A width of 37 leaves 3 padding pixels in each row's last group, and these must not reach the
    // screen.
    EXPECT_EQ(changedOutside(before, dx, dy, dx + w - 1, dy + h - 1), 0);
  }
  // XOR twice and NOT twice give back the screen.
  scribble();
  std::vector<uint8_t> image = grab(0, 0, 40, 40), before = snapshot();
  putimage(70, 70, image.data(), XOR_PUT);
  putimage(70, 70, image.data(), XOR_PUT);
  EXPECT_EQ(snapshot(), before);
}

TEST_P(ImagesTest, NotPutInvertsColourBits) {
  setfillstyle(SOLID_FILL, 3);
  bar(0, 0, 9, 9);
  std::vector<uint8_t> image = grab(0, 0, 9, 9);
  putimage(20, 0, image.data(), NOT_PUT);
  EXPECT_EQ(at(25, 5), GetParam() ? 252 : 12);
  // Inverting what is already on screen would bring back 3, so a second identical result shows
  // that the screen is not an operand.
  putimage(20, 0, image.data(), NOT_PUT);
  EXPECT_EQ(at(25, 5), GetParam() ? 252 : 12) << "drawn over the old look, not combined with it";
}

TEST_P(ImagesTest, GetimageOffThePageOrViewportReadsZero) {
  setfillstyle(SOLID_FILL, 9);
  bar(0, 0, getmaxx(), getmaxy());
  // The image keeps its full 10x10 size although half of it lies off the page. Image pixel (5, 5)
  // is page pixel (0, 0), so after the put at (100, 100) the coloured part starts at (105, 105).
  std::vector<uint8_t> corner = grab(-5, -5, 4, 4);
  EXPECT_EQ(corner[0], 9);
  EXPECT_EQ(corner[2], 9);
  cleardevice();
  putimage(100, 100, corner.data(), COPY_PUT);
  EXPECT_EQ(at(104, 104), 0);
  EXPECT_EQ(at(105, 105), 9);
  EXPECT_EQ(at(109, 109), 9);
  EXPECT_EQ(at(104, 109), 0);

  setfillstyle(SOLID_FILL, 9);
  bar(0, 0, getmaxx(), getmaxy());
  setviewport(20, 20, 29, 29, 1);
  std::vector<uint8_t> half = grab(5, 5, 14, 14);  // page 25 ... 34, half outside the viewport
  // The full viewport must return before the put, or (100, 100) would count from (20, 20) and be
  // clipped. Image columns 0 to 4 came from page columns 25 to 29, so colour ends at 104.
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  cleardevice();
  putimage(100, 100, half.data(), COPY_PUT);
  EXPECT_EQ(at(104, 104), 9);
  EXPECT_EQ(at(105, 104), 0);
  EXPECT_EQ(at(104, 105), 0);
}

TEST_P(ImagesTest, PutimageClipsToThePageAndTheViewport) {
  setfillstyle(SOLID_FILL, 6);
  bar(0, 0, 49, 49);
  std::vector<uint8_t> image = grab(0, 0, 49, 49);
  cleardevice();
  const int maxx = getmaxx(), maxy = getmaxy();
  // The first four places cut the picture at the page's corners: at -25 columns 0 to 24 remain, at
  // maxx - 25 the last 26. The other four lie wholly off the page and must draw nothing.
  const int places[][2] = {
      {-25, -25}, {maxx - 25, maxy - 25}, {-25, maxy - 25}, {maxx - 25, -25}, {-30000, 5},
      {5, 30000}, {maxx + 1, 0},          {0, maxy + 1}};
  for (const auto& p : places) putimage(p[0], p[1], image.data(), COPY_PUT);
  EXPECT_EQ(at(0, 0), 6);
  EXPECT_EQ(at(24, 24), 6);
  EXPECT_EQ(at(25, 25), 0);
  EXPECT_EQ(at(maxx, maxy), 6);
  EXPECT_EQ(at(maxx - 25, maxy - 25), 6);
  EXPECT_EQ(at(maxx - 26, maxy - 26), 0);
  // Rows clipped at the bottom of page 0 must not run on into the next page.
  const auto& hidden = pageBytes(1);
  EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [](uint8_t v) { return v == 0; }));

  cleardevice();
  setviewport(60, 60, 79, 79, 1);
  // The 50x50 picture covers page pixels 50 to 99, more than the viewport on every side. XOR over
  // a cleared page leaves the image's own colour.
  putimage(-10, -10, image.data(), XOR_PUT);
  EXPECT_EQ(changedOutside(std::vector<uint8_t>(snapshot().size(), 0), 60, 60, 79, 79), 0);
  EXPECT_EQ(at(60, 60), 6);
  EXPECT_EQ(at(79, 79), 6);
}

TEST_P(ImagesTest, AWholePageFitsOnlyInTheSmallMode) {
  // imagesize gives 0xFFFF for a whole 640x480 page; getimage and putimage keep within that many
  // bytes and drop the rows beyond. The 320x200 page fits whole.
  scribble();
  std::vector<uint8_t> before = snapshot();
  // A 640-pixel row takes 320 bytes, so after the header 65529 bytes hold 204 whole rows out of
  // 480, and the last row stays blank after the put.
  std::vector<uint8_t> buffer = grab(0, 0, getmaxx(), getmaxy());
  EXPECT_EQ(buffer.size(), GetParam() ? 64006u : 0xFFFFu);
  cleardevice();
  putimage(0, 0, buffer.data(), COPY_PUT);
  EXPECT_EQ(at(7, 0), before[7]);
  if (GetParam())
    EXPECT_EQ(snapshot(), before);
  else
    EXPECT_EQ(rows(0, getmaxy(), 7, getmaxy()), (graphics_test::Rows{"........"}));
}

INSTANTIATE_TEST_SUITE_P(Depths, ImagesTest, ::testing::Bool(), graphics_test::depthName);

}  // namespace
