#include <cstring>

#include "machine/host/host.h"

namespace machine::host {
namespace {

// A page colour under one cursor pixel: the screen mask ANDed, the cursor mask XORed (white is 15).
uint8_t underCursor(uint8_t colour, uint8_t colourMask, bool screenBit, bool cursorBit) {
  colour = uint8_t(colour & (screenBit ? colourMask : 0));
  return cursorBit ? uint8_t(colour ^ 15) : colour;
}

}  // namespace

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
      out[at] = lut[underCursor(src[at], mask, screenBits & bit, cursorBits & bit)];
    }
  }
}

int seenColour(const Frame& frame, int x, int y) {
  if (frame.pixels == nullptr || x < 0 || y < 0 || x >= frame.width || y >= frame.height) return -1;
  const uint8_t colour = frame.pixels[size_t(y) * size_t(frame.width) + size_t(x)];
  const CursorImage& cursor = frame.cursor;
  const int col = x - (cursor.x - cursor.hotX), row = y - (cursor.y - cursor.hotY);
  if (!cursor.visible || col < 0 || col >= 16 || row < 0 || row >= 16) return colour & frame.colourMask;
  const uint16_t bit = uint16_t(0x8000u >> col);
  return underCursor(colour, frame.colourMask, cursor.screenMask[row] & bit, cursor.cursorMask[row] & bit);
}

}  // namespace machine::host
