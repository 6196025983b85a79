// SPDX-License-Identifier: MIT
// Colours of a PNG turned into colour numbers of a mode's palette.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/formats/png_image.h"

namespace picconv {

using machine::host::Rgb8;

// The palette a mode starts with: 16 entries for 4 bits per pixel, 256 for 8.
std::vector<Rgb8> defaultPalette(int bitsPerPixel);

struct Matched {
  std::vector<uint8_t> pixels;  // one colour number per pixel
  size_t inexact = 0;           // pixels given the nearest colour, not their own
};

// Each pixel's colour number: a pixel of an indexed PNG keeps its number when the PNG's entry has
// the palette's colour for it; otherwise the first palette entry of exactly its colour, else the
// nearest. A pixel less than half opaque is transparent and becomes colour 0.
Matched matchColours(const machine::host::png::DecodedImage& image, const std::vector<Rgb8>& palette);

}  // namespace picconv
