// SPDX-License-Identifier: MIT
// Packing and combining image rows, against a one-pixel-at-a-time reference, across the lengths and
// offsets where the wide and the narrow paths meet.
#include "machine/graphics/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/graphics/graphics.h"

namespace {

using namespace bgi;

// Checks the packing, unpacking and combining of pixel rows against simple loops that handle one
// pixel at a time. Packed rows hold two pixels per byte, the even one in the high four bits, and
// this helper reads them back without using the code under test. Combining works on unpacked rows,
// one pixel per byte, and overwrites the screen row in place.
uint8_t nibble(const std::vector<uint8_t>& packed, int i) {
  return (i & 1) ? (packed[i / 2] & 0x0F) : (packed[i / 2] >> 4);
}

TEST(PixelRowsTest, PackAndUnpackMatchTheNibbleOrder) {
  // Starts 0 to 3 cover both halves of a byte. The longest run ends at nibble 73, well inside the
  // 96 nibbles of the 48-byte buffer.
  for (int first = 0; first < 4; ++first)
    for (int n = 0; n <= 70; ++n) {
      SCOPED_TRACE(testing::Message() << "first " << first << " n " << n);
      std::vector<uint8_t> pixels(n);
      // The step of 5 gives 16 different values in a row (3, 8, 13, 2 and so on), so a shifted or
      // swapped pixel shows.
      for (int i = 0; i < n; ++i) pixels[i] = uint8_t((i * 5 + 3) & 0x0F);
      std::vector<uint8_t> packed(48, 0xEE);  // the nibbles around the run must survive
      detail::packRow(pixels.data(), first, n, packed.data());
      for (int i = 0; i < 96; ++i) {
        uint8_t expected = i >= first && i < first + n ? pixels[i - first] : 0x0E;
        ASSERT_EQ(nibble(packed, i), expected) << i;
      }
      std::vector<uint8_t> back(n + 1, 0x77);
      detail::unpackRow(packed.data(), first, n, back.data());
      // Drops the spare last element so that the sizes match for the comparison.
      back.pop_back();
      EXPECT_EQ(back, pixels);
    }
}

TEST(PixelRowsTest, CombineMatchesEachOperation) {
  struct Case {
    int op;
    uint8_t (*reference)(uint8_t screen, uint8_t image);
  };
  const Case cases[] = {
      {COPY_PUT, [](uint8_t, uint8_t i) { return i; }},
      {XOR_PUT, [](uint8_t s, uint8_t i) { return uint8_t(s ^ i); }},
      {OR_PUT, [](uint8_t s, uint8_t i) { return uint8_t(s | i); }},
      {AND_PUT, [](uint8_t s, uint8_t i) { return uint8_t(s & i); }},
      {NOT_PUT, [](uint8_t, uint8_t i) { return uint8_t(~i & 0x0F); }},
  };
  for (const Case& c : cases)
    for (int n : {0, 1, 7, 8, 15, 16, 17, 40}) {
      SCOPED_TRACE(testing::Message() << "op " << c.op << " n " << n);
      // The screen row has one pixel more than the run, and its 0x0A must survive.
      std::vector<uint8_t> screen(n + 1, 0x0A), image(n);
      for (int i = 0; i < n; ++i) {
        screen[i] = uint8_t((i * 3) & 0x0F);
        // At i = 2 the screen is 6 and the image 15, so XOR gives 9, OR 15, AND 6 and NOT 0.
        image[i] = uint8_t((i * 7 + 1) & 0x0F);
      }
      std::vector<uint8_t> expected = screen;
      for (int i = 0; i < n; ++i) expected[i] = c.reference(screen[i], image[i]);
      detail::combineRow(screen.data(), image.data(), n, c.op, 0x0F);
      EXPECT_EQ(screen, expected);
    }
}

}  // namespace
