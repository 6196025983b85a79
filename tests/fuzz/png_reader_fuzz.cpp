// SPDX-License-Identifier: MIT
// The PNG reader, as picconv's from-png uses it: a PNG read is whole and consistent (every pixel
// within the picture, every colour number within the palette, each pixel the colour of its entry)
// and an indexed one comes back the same after writing it again; a refused one leaves nothing and
// says why. What from-png then makes of it is refused or a file picconv reads back with exactly the
// colour numbers it chose.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/formats/png_image.h"
#include "tests/fuzz/fuzz_machine.h"
#include "tools/picconv/colour_match.h"
#include "tools/picconv/system_file.h"

namespace png = machine::host::png;

namespace {

// Small enough for quick runs; a larger picture is refused before it is decoded.
const png::Limits kLimits{2048, 2048, size_t(1) << 16};

void checkRewrite(const png::DecodedImage& image) {
  png::IndexedImage again;
  again.width = image.width;
  again.height = image.height;
  again.pixels = image.indices;
  for (const png::Rgba8& c : image.palette) again.palette.push_back(machine::host::Rgb8{c.r, c.g, c.b});
  std::vector<uint8_t> bytes;
  std::string error;
  FUZZ_CHECK(png::encodeIndexed(again, &bytes, &error));
  png::DecodedImage back;
  FUZZ_CHECK(png::decode(bytes.data(), bytes.size(), kLimits, &back, &error));
  FUZZ_CHECK(back.indexed && back.width == image.width && back.height == image.height);
  FUZZ_CHECK(back.indices == image.indices);
}

void checkConversion(const png::DecodedImage& image, int bpp, picconv::Kind kind) {
  const picconv::Matched m = picconv::matchColours(image, picconv::defaultPalette(bpp));
  FUZZ_CHECK(m.pixels.size() == image.rgba.size() && m.inexact <= m.pixels.size());
  for (uint8_t p : m.pixels) FUZZ_CHECK(p < (bpp == 8 ? 256 : 16));
  std::string error;
  const std::vector<uint8_t> file =
      picconv::buildFile(kind, bpp, image.width, image.height, m.pixels, &error);
  if (file.empty()) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  const std::vector<picconv::Layout> found = picconv::layoutsOf(file, "fz", bpp);
  FUZZ_CHECK(found.size() == 1);
  const picconv::Layout& l = found.front();
  FUZZ_CHECK(l.width * l.frames == image.width && l.height == image.height && l.size == file.size());
  for (int k = 0; k < l.frames; ++k) {
    const std::vector<uint8_t> frame = picconv::framePixels(file, l, k);
    for (int y = 0; y < l.height; ++y)
      for (int x = 0; x < l.width; ++x)
        FUZZ_CHECK(frame[size_t(y * l.width + x)] ==
                   m.pixels[size_t(y) * image.width + size_t(k * l.width + x)]);
  }
}

// Mutations rarely keep a chunk's checksum right, so for half the inputs the checksums are made
// right first: the reader then gets past them to the chunks' contents.
std::vector<uint8_t> withChecksums(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  size_t at = 8;  // after the signature
  while (at + 12 <= bytes.size()) {
    const uint32_t length = uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
                            uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    if (length > bytes.size() - at - 12) break;
    const uint32_t crc = uint32_t(::crc32(0, bytes.data() + at + 4, uInt(length + 4)));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* raw, size_t size) {
  const std::vector<uint8_t> fixed = size % 2 == 0 ? withChecksums(raw, size) : std::vector<uint8_t>();
  const uint8_t* data = size % 2 == 0 ? fixed.data() : raw;
  png::DecodedImage image;
  std::string error;
  if (!png::decode(data, size, kLimits, &image, &error)) {
    FUZZ_CHECK(!error.empty() && error.size() < 200);
    FUZZ_CHECK(image.width == 0 && image.height == 0 && image.rgba.empty() && image.indices.empty());
    return 0;
  }
  FUZZ_CHECK(image.width > 0 && image.height > 0);
  // What is read is the size the header gives, which picconv checks against the kind before decoding.
  int width = 0, height = 0;
  FUZZ_CHECK(png::readSize(data, size, &width, &height) && width == image.width && height == image.height);
  FUZZ_CHECK(image.width <= kLimits.maxWidth && image.height <= kLimits.maxHeight);
  const size_t count = size_t(image.width) * size_t(image.height);
  FUZZ_CHECK(count <= kLimits.maxPixels && image.rgba.size() == count);
  if (image.indexed) {
    FUZZ_CHECK(image.indices.size() == count && !image.palette.empty() && image.palette.size() <= 256);
    for (size_t i = 0; i < count; ++i) {
      FUZZ_CHECK(image.indices[i] < image.palette.size());
      FUZZ_CHECK(image.rgba[i] == image.palette[image.indices[i]]);
    }
    checkRewrite(image);
  } else {
    FUZZ_CHECK(image.indices.empty() && image.palette.empty());
  }
  // The kind follows from the input, so that every kind's checks and refusals are reached.
  const picconv::Kind kind = picconv::Kind(size / 2 % 4);
  checkConversion(image, size & 8 ? 8 : 4, kind);
  return 0;
}
