// SPDX-License-Identifier: MIT
// Colours of a PNG to colour numbers: kept numbers, exact colours, the nearest, transparency.
#include "tools/picconv/colour_match.h"

#include <gtest/gtest.h>

namespace picconv {
namespace {

using machine::host::png::DecodedImage;
using machine::host::png::Rgba8;

DecodedImage rgbaImage(const std::vector<Rgba8>& pixels) {
  DecodedImage image;
  image.width = int(pixels.size());
  image.height = 1;
  image.rgba = pixels;
  return image;
}

TEST(ColourMatch, ThePalettesAreTheModes) {
  const std::vector<Rgb8> p16 = defaultPalette(4), p256 = defaultPalette(8);
  ASSERT_EQ(p16.size(), 16u);
  ASSERT_EQ(p256.size(), 256u);
  EXPECT_EQ(p16[14].r, 255);
  EXPECT_EQ(p16[14].b, 85);  // yellow
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p256[i].g, p16[i].g);
}

TEST(ColourMatch, ExactColoursNearestColoursAndTransparency) {
  const std::vector<Rgb8> palette = defaultPalette(4);
  const DecodedImage image = rgbaImage({
      {170, 0, 0, 255},      // red, 4
      {255, 255, 85, 200},   // yellow, 14, mostly opaque
      {160, 10, 5, 255},     // near red
      {250, 250, 250, 255},  // near white, 15
      {170, 0, 0, 127},      // transparent: 0 whatever its colour
      {160, 10, 5, 255},     // near red again
      {170, 0, 0, 128},      // half transparent counts as opaque
  });
  const Matched m = matchColours(image, palette);
  EXPECT_EQ(m.pixels, (std::vector<uint8_t>{4, 14, 4, 15, 0, 4, 4}));
  EXPECT_EQ(m.inexact, 3u);
}

TEST(ColourMatch, AnIndexedPngKeepsItsNumbersWhereColoursRepeat) {
  // In the 256-colour palette black is 0, 16 and 248-255; a picture's own numbers survive.
  const std::vector<Rgb8> palette = defaultPalette(8);
  ASSERT_EQ(palette[16].r + palette[16].g + palette[16].b, 0);
  ASSERT_EQ(palette[250].r + palette[250].g + palette[250].b, 0);
  DecodedImage image = rgbaImage({{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}});
  image.indexed = true;
  image.indices = {16, 250, 0, 3};
  image.palette.assign(256, Rgba8{0, 0, 0, 255});  // entry 3 black: not the mode's colour 3
  const Matched m = matchColours(image, palette);
  EXPECT_EQ(m.pixels, (std::vector<uint8_t>{16, 250, 0, 0}));
  EXPECT_EQ(m.inexact, 0u);
  // Without its numbers, black is colour 0.
  image.indexed = false;
  EXPECT_EQ(matchColours(image, palette).pixels, (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace picconv
