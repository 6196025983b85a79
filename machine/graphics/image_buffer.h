// SPDX-License-Identifier: MIT
// The layout of the image buffers that getimage fills and putimage draws, for code that converts
// them without a graphics mode (the picture converter): a 4-byte header (width - 1, height - 1,
// little-endian words), the rows, each ceil(width / 8) * bitsPerPixel bytes, then two zero bytes.
// One byte per pixel in the 256-colour mode, two pixels per byte (high nibble first) in the
// 16-colour modes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bgi {

constexpr size_t kImageHeaderBytes = 4;

size_t imageRowBytes(int width, int bitsPerPixel);
// The whole buffer: what imagesize gives, without its limit of 16 bits.
size_t imageBufferLength(int width, int height, int bitsPerPixel);

// Width and height from a buffer's header.
int imageWidth(const uint8_t* buffer);
int imageHeight(const uint8_t* buffer);

// The colour numbers of a buffer of imageBufferLength bytes, one byte per pixel, row by row.
std::vector<uint8_t> imagePixels(const uint8_t* buffer, int bitsPerPixel);
// The buffer getimage would make of these pixels (colour numbers beyond the mode are cut to its bits).
std::vector<uint8_t> imageBuffer(int width, int height, const uint8_t* pixels, int bitsPerPixel);

}  // namespace bgi
