// SPDX-License-Identifier: MIT
// The system's picture files: which layouts a file's bytes fit, and the files made from pictures.
#include "tools/picconv/system_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/graphics/image_buffer.h"

namespace picconv {
namespace {

// Makes files from a computed pixel pattern, asks which layouts their bytes fit, and compares the
// decoded frames with the same pattern computed again. The i / 13 term keeps rows and frames
// distinct: in 16 colours 7 * i alone repeats every 16 pixels, so all rows of a 32-pixel frame
// would be equal. With it, pixel 0 is 0 and pixel 32 is (224 + 2) % 16 = 2, so a swapped row or
// frame shows up.
std::vector<uint8_t> pixelsOf(int width, int height, int colours) {
  std::vector<uint8_t> p(size_t(width) * height);
  for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t((i * 7 + i / 13) % colours);
  return p;
}

// A refusal is recorded with its message but does not stop the test; the empty file still goes
// back to the caller.
std::vector<uint8_t> build(Kind kind, int bpp, int width, int height) {
  std::string error;
  std::vector<uint8_t> file =
      buildFile(kind, bpp, width, height, pixelsOf(width, height, bpp == 8 ? 256 : 16), &error);
  EXPECT_FALSE(file.empty()) << error;
  return file;
}

TEST(SystemFile, EachFileFitsOneLayoutAndItsPixelsComeBack) {
  struct Case {
    const char* name;
    Kind made;
    int bpp, width, height;
    Kind found;
    int frames;
    // Six header bytes plus the rows, each bit plane rounded up to whole bytes: 50 pixels need 7
    // bytes, times 4 planes and 40 rows is 1120, so 1126. A 16-colour icon has one more word in
    // front (520). A set has one count word, then frames with a header each: 2 + 8 * 518 = 4146.
    size_t size;
  };
  const Case cases[] = {
      {"cut.pic", Kind::picture, 4, 50, 40, Kind::picture, 1, 1126},
      {"pic.cut", Kind::picture, 8, 20, 10, Kind::picture, 1, 246},
      {"Notes.w", Kind::picture, 4, 261, 161, Kind::picture, 1, 21258},
      {"box.icn", Kind::icon, 4, 32, 32, Kind::icon, 1, 520},
      {"line.icn", Kind::icon, 8, 20, 16, Kind::icon, 1, 390},
      {"line.cut", Kind::icon, 8, 20, 16, Kind::picture, 1, 390},  // the same bytes as a picture
      {"fill.btn", Kind::button, 8, 20, 16, Kind::button, 1, 390},
      {"ok.btn", Kind::button, 4, 3, 2, Kind::button, 1, 14},
      {"wheel.icn", Kind::iconset, 4, 256, 32, Kind::iconset, 8, 4146},
      {"big.icn", Kind::iconset, 8, 64, 32, Kind::iconset, 2, 2062},
      {"one.icn", Kind::iconset, 4, 32, 32, Kind::icon, 1, 520},  // a one-frame set is an icon
      {"one256.icn", Kind::iconset, 8, 32, 32, Kind::iconset, 1, 1032},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = build(c.made, c.bpp, c.width, c.height);
    ASSERT_EQ(file.size(), c.size);
    // A depth of 0 accepts both depths. The name matters where the bytes alone cannot decide, as
    // with line.icn and line.cut.
    const std::vector<Layout> found = layoutsOf(file, c.name, 0);
    ASSERT_EQ(found.size(), 1u);
    const Layout& l = found.front();
    EXPECT_EQ(l.kind, c.found);
    EXPECT_EQ(l.bitsPerPixel, c.bpp);
    EXPECT_EQ(l.frames, c.frames);
    // A layout's width is that of one frame: the 256-pixel wheel comes back as 8 frames of 32.
    EXPECT_EQ(l.width * l.frames, c.width);
    EXPECT_EQ(l.height, c.height);
    EXPECT_TRUE(layoutsOf(file, c.name, c.bpp == 8 ? 4 : 8).empty());
    if (c.found == Kind::icon && c.bpp == 4) {
      // The icon reader skips the leading word: an icon whose word is not 0 is an icon still.
      std::vector<uint8_t> counted = file;
      // Read as a set's count word, 5 would announce six frames, which 520 bytes cannot hold.
      counted[0] = 5;
      const std::vector<Layout> stillIcon = layoutsOf(counted, c.name, 0);
      ASSERT_EQ(stillIcon.size(), 1u);
      EXPECT_EQ(stillIcon.front().kind, Kind::icon);
    }

    // Frame by frame, the picture the file was made of.
    const std::vector<uint8_t> all = pixelsOf(c.width, c.height, c.bpp == 8 ? 256 : 16);
    // Frames lie side by side in the source picture, so pixel (x, y) of frame k is at column k *
    // l.width + x, with the full picture width as the row stride.
    for (int k = 0; k < l.frames; ++k) {
      const std::vector<uint8_t> frame = framePixels(file, l, k);
      for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x)
          ASSERT_EQ(frame[size_t(y * l.width + x)], all[size_t(y * c.width + k * l.width + x)]) << k;
    }
  }
}

TEST(SystemFile, BytesOfNoLayoutFitNothing) {
  std::vector<uint8_t> picture = build(Kind::picture, 4, 50, 40);
  std::vector<uint8_t> set = build(Kind::iconset, 4, 96, 32);
  std::vector<uint8_t> longer = picture, shorter = picture, badFrame = set, badCount = set;
  longer.push_back(0);
  shorter.pop_back();
  badFrame[2 + 2 * 518] = 30;  // the third frame's width word
  // The count word holds the number of frames less one, so this set of three was built with 2
  // here.
  badCount[0] = 3;             // four frames announced, three there
  // The count word 32 means 33 frames, one more than a set may hold.
  std::vector<uint8_t> tooMany = {32, 0, 31, 0, 31, 0};
  for (const auto* bytes : {&longer, &shorter, &badFrame, &badCount, &tooMany}) {
    EXPECT_TRUE(layoutsOf(*bytes, "x", 0).empty());
  }
  EXPECT_TRUE(layoutsOf({}, "x", 0).empty());
  EXPECT_TRUE(layoutsOf({0, 0, 0}, "x", 0).empty());
}

TEST(SystemFile, SizesAKindCannotHoldAreRefused) {
  struct Case {
    Kind kind;
    int bpp, width, height;
    const char* message;
  };
  const Case cases[] = {
      {Kind::picture, 4, 516, 127,
       "a 16-colour picture of 516x127 takes 33026 bytes; a picture holds at most 32767"},
      {Kind::picture, 8, 200, 164,
       "a 256-colour picture of 200x164 takes 32806 bytes; a picture holds at most 32767"},
      {Kind::icon, 4, 20, 16, "a 16-colour icon is 32x32, not 20x16"},
      {Kind::icon, 8, 32, 32, "a 256-colour icon is 20x16, not 32x32"},
      {Kind::iconset, 4, 48, 32, "an icon set is frames of 32x32 side by side, not 48x32"},
      {Kind::iconset, 4, 64, 31, "an icon set is frames of 32x32 side by side, not 64x31"},
      {Kind::iconset, 8, 33 * 32, 32, "33 frames; an icon set holds at most 32"},
      {Kind::button, 4, 21, 20, "a button picture is at most 20x20, not 21x20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string error;
    // Sixteen-colour pixels are valid at both depths, so the size is the only ground for refusal.
    EXPECT_TRUE(buildFile(c.kind, c.bpp, c.width, c.height, pixelsOf(c.width, c.height, 16), &error).empty());
    EXPECT_EQ(error, c.message);
  }
  // The largest of each still fits.
  std::string error;
  // Rows of 516 pixels take 65 * 4 = 260 bytes, and 126 of them plus the header make 32766. One
  // more row would pass 32767.
  EXPECT_EQ(buildFile(Kind::picture, 4, 516, 126, pixelsOf(516, 126, 16), &error).size(), 32766u);
  // At 32962 bytes the full set is larger than any picture may be: sets are bounded by their frame
  // count instead.
  EXPECT_EQ(buildFile(Kind::iconset, 8, 1024, 32, pixelsOf(1024, 32, 16), &error).size(), 2 + 32 * 1030u);
  EXPECT_EQ(buildFile(Kind::button, 8, 20, 20, pixelsOf(20, 20, 16), &error).size(), 486u);
}

}  // namespace
}  // namespace picconv
