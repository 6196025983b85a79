// SPDX-License-Identifier: MIT
// PNG files in memory, through libpng: indexed pictures written and read, RGB written (replay's
// shots), and any PNG read as RGBA, so that a converter can match its colours to a palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/host/host.h"

namespace machine::host::png {

// An 8-bit indexed picture: one colour number per pixel, row by row, and up to 256 palette entries.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  std::vector<Rgb8> palette;
};

struct Rgba8 {
  uint8_t r, g, b, a;
  bool operator==(const Rgba8&) const = default;
};

// What a PNG holds, whatever its colour type: every pixel as 8-bit RGBA; for an indexed PNG also
// the colour numbers and its palette (with the transparency of each entry).
struct DecodedImage {
  int width = 0, height = 0;
  std::vector<Rgba8> rgba;
  bool indexed = false;
  std::vector<uint8_t> indices;
  std::vector<Rgba8> palette;
};

// Sizes the reader takes; a larger picture is refused before any pixel is decoded.
struct Limits {
  int maxWidth = 65535, maxHeight = 65535;
  size_t maxPixels = size_t(1) << 22;
};

// The PNG file's bytes; false (with the cause) when the picture holds no pixels, its pixels name
// colours beyond the palette, or libpng fails.
bool encodeIndexed(const IndexedImage& image, std::vector<uint8_t>* out, std::string* error);
// An 8-bit RGB PNG of width * height 0xAARRGGBB words (the alpha byte is left out).
bool encodeRgb(int width, int height, const uint32_t* argb, std::vector<uint8_t>* out, std::string* error);

// The width and height a PNG's header gives, read without decoding anything; false when the file
// is not a PNG with a header.
bool readSize(const uint8_t* data, size_t size, int* width, int* height);

// Reads a PNG of any colour type and bit depth. False, with the cause, for anything that is not a
// whole, valid PNG within the limits.
bool decode(const uint8_t* data, size_t size, const Limits& limits, DecodedImage* out, std::string* error);

}  // namespace machine::host::png
