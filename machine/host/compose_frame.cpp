#include <cstring>

#include "machine/host/host.h"

namespace machine::host {

void composeFrame(const Frame& frame, uint32_t* out) {
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return;
  const int width = frame.width, height = frame.height;
  const uint8_t mask = frame.colourMask;

  // One ARGB word per colour number, so the per-pixel work is a single table load.
  uint32_t lut[256];
  for (int i = 0; i < 256; ++i) {
    if (frame.palette == nullptr) {
      lut[i] = 0xFF000000u;
      continue;
    }
    const Rgb8& c = frame.palette[i & mask];
    lut[i] = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
  }

  const size_t count = size_t(width) * size_t(height);
  const uint8_t* src = frame.pixels;
  for (size_t i = 0; i < count; ++i) out[i] = lut[src[i]];

  const CursorImage& cursor = frame.cursor;
  if (!cursor.visible) return;
  const int left = cursor.x - cursor.hotX, top = cursor.y - cursor.hotY;
  for (int row = 0; row < 16; ++row) {
    const int y = top + row;
    if (y < 0 || y >= height) continue;
    const uint16_t screenBits = cursor.screenMask[row], cursorBits = cursor.cursorMask[row];
    for (int col = 0; col < 16; ++col) {
      const int x = left + col;
      if (x < 0 || x >= width) continue;
      const uint16_t bit = uint16_t(0x8000u >> col);
      const size_t at = size_t(y) * size_t(width) + size_t(x);
      uint8_t colour = uint8_t(src[at] & ((screenBits & bit) ? mask : 0));
      if (cursorBits & bit) colour ^= 15;
      out[at] = lut[colour];
    }
  }
}

}  // namespace machine::host
