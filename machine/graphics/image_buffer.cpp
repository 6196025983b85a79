// SPDX-License-Identifier: MIT
#include "machine/graphics/image_buffer.h"

#include <cstring>

#include "machine/graphics/pixel_rows.h"

namespace bgi {

// Converts image buffers to and from a flat array of one byte per pixel, working from its
// arguments alone. imageRowBytes is the stride that the length, the reader and the writer share,
// so changing it moves every row after the first. At 4 bits a width of 9 takes 2 * 4 = 8 bytes,
// though its pixels fill only 5.
size_t imageRowBytes(int width, int bitsPerPixel) {
  return static_cast<size_t>((width + 7) / 8) * bitsPerPixel;
}

size_t imageBufferLength(int width, int height, int bitsPerPixel) {
  return kImageHeaderBytes + imageRowBytes(width, bitsPerPixel) * size_t(height) + 2;
}

int imageWidth(const uint8_t* buffer) {
  return (buffer[0] | (buffer[1] << 8)) + 1;
}

int imageHeight(const uint8_t* buffer) {
  return (buffer[2] | (buffer[3] << 8)) + 1;
}

std::vector<uint8_t> imagePixels(const uint8_t* buffer, int bitsPerPixel) {
  // The header alone decides how much is read, so the buffer must really hold that many rows.
  const int width = imageWidth(buffer), height = imageHeight(buffer);
  const size_t stride = imageRowBytes(width, bitsPerPixel);
  std::vector<uint8_t> pixels(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = buffer + kImageHeaderBytes + size_t(y) * stride;
    uint8_t* out = pixels.data() + size_t(y) * size_t(width);
    if (bitsPerPixel == 8)
      std::memcpy(out, row, size_t(width));
    else
      detail::unpackRow(row, 0, width, out);
  }
  return pixels;
}

std::vector<uint8_t> imageBuffer(int width, int height, const uint8_t* pixels, int bitsPerPixel) {
  // The zero fill supplies the row padding and the two closing bytes, which nothing below writes.
  std::vector<uint8_t> buffer(imageBufferLength(width, height, bitsPerPixel), 0);
  // Sizes must be 1 to 65536; 0 would be stored as 0xFFFF and read back as 65536.
  buffer[0] = uint8_t(width - 1);
  buffer[1] = uint8_t((width - 1) >> 8);
  buffer[2] = uint8_t(height - 1);
  buffer[3] = uint8_t((height - 1) >> 8);
  const size_t stride = imageRowBytes(width, bitsPerPixel);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = buffer.data() + kImageHeaderBytes + size_t(y) * stride;
    const uint8_t* in = pixels + size_t(y) * size_t(width);
    if (bitsPerPixel == 8)
      std::memcpy(row, in, size_t(width));
    else
      detail::packRow(in, 0, width, row);
  }
  return buffer;
}

}  // namespace bgi
