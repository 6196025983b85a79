// SPDX-License-Identifier: MIT
// The image buffer layout for code without a graphics mode: the same bytes as getimage, and back.
#include "machine/graphics/image_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using graphics_test::BothDepthsTest;

class ImageBufferTest : public BothDepthsTest {};

TEST_P(ImageBufferTest, MatchesGetimageAndGivesThePixelsBack) {
  const int bpp = GetParam() ? 8 : 4;
  scribble();
  // Widths and heights on both sides of the header bytes' 8-bit boundary.
  const struct {
    int w, h;
  } sizes[] = {{1, 5},   {2, 5},   {7, 5},   {8, 5},   {9, 5},  {33, 5},
               {300, 5}, {256, 2}, {257, 2}, {3, 256}, {3, 257}};
  for (const auto [w, h] : sizes) {
    const int x0 = 3, y0 = 4;
    if (y0 + h > bgi::getmaxy() + 1) continue;  // taller than the 256-colour screen
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    std::vector<uint8_t> pixels;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) pixels.push_back(at(x, y));
    std::vector<uint8_t> grabbed(bgi::imagesize(x0, y0, x0 + w - 1, y0 + h - 1));
    bgi::getimage(x0, y0, x0 + w - 1, y0 + h - 1, grabbed.data());

    EXPECT_EQ(bgi::imageBufferLength(w, h, bpp), grabbed.size());
    const std::vector<uint8_t> made = bgi::imageBuffer(w, h, pixels.data(), bpp);
    EXPECT_EQ(made, grabbed);
    EXPECT_EQ(bgi::imageWidth(made.data()), w);
    EXPECT_EQ(bgi::imageHeight(made.data()), h);
    EXPECT_EQ(bgi::imagePixels(made.data(), bpp), pixels);
  }
}

TEST_P(ImageBufferTest, LengthIsNotCutAtSixteenBits) {
  const int bpp = GetParam() ? 8 : 4;
  EXPECT_EQ(bgi::imageBufferLength(640, 480, bpp), 6 + 80u * bpp * 480);
}

INSTANTIATE_TEST_SUITE_P(Depths, ImageBufferTest, ::testing::Bool(), graphics_test::depthName);

}  // namespace
