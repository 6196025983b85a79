// SPDX-License-Identifier: MIT
#include "machine/dos/default_palette.h"

#include <cstdint>

namespace dos {
namespace {

// The DAC holds 6-bit levels; widen them to 8 bits the usual way.
constexpr Rgb dac(int r, int g, int b) {
  // Repeating the top two bits at the bottom stretches 0-63 over the whole of 0-255: 21 becomes
  // 85, 42 becomes 170 and 63 becomes 255.
  auto w = [](int v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); };
  return Rgb{w(r), w(g), w(b)};
}

constexpr Rgb kEga[16] = {dac(0, 0, 0),    dac(0, 0, 42),   dac(0, 42, 0),   dac(0, 42, 42),
                          dac(42, 0, 0),   dac(42, 0, 42),  dac(42, 21, 0),  dac(42, 42, 42),
                          dac(21, 21, 21), dac(21, 21, 63), dac(21, 63, 21), dac(21, 63, 63),
                          dac(63, 21, 21), dac(63, 21, 63), dac(63, 63, 21), dac(63, 63, 63)};

struct Palettes {
  Rgb sixteen[256];
  Rgb full[256];

  Palettes() : sixteen(), full() {
    // The 16 colours repeat through all 256 entries, so an index above 15 takes the colour of its
    // low four bits.
    for (int i = 0; i < 256; ++i) sixteen[i] = kEga[i & 15];
    for (int i = 0; i < 16; ++i) full[i] = kEga[i];
    constexpr int kGrey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) full[16 + i] = dac(kGrey[i], kGrey[i], kGrey[i]);
    // Five levels from the weakest to the strongest component of each brightness and saturation.
    constexpr int kLevels[3][3][5] = {
        {{0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63}},
        {{0, 7, 14, 21, 28}, {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28}},
        {{0, 4, 8, 12, 16}, {8, 10, 12, 14, 16}, {11, 12, 13, 15, 16}},
    };
    // The wheel starts after the 16 colours and 16 greys; 3 brightnesses x 3 saturations x 24 hues
    // fill entries 32 to 247.
    int n = 32;
    for (const auto& brightness : kLevels) {
      for (const auto& l : brightness) {
        // The wheel: blue, magenta, red, yellow, green, cyan, back towards blue, 4 steps apart.
        for (int h = 0; h < 24; ++h) {
          // Each of the six segments holds one component at the highest level and one at the
          // lowest while the third moves. In the first group h = 5 gives segment 1, step 1: red
          // 63, green 0 and blue down to 47.
          int seg = h / 4, k = h % 4;
          // With k at most 3, a ramp stops one level short of its end; the next segment begins
          // with that end level, so no hue appears twice in a row.
          int up = l[k], down = l[4 - k], lo = l[0], hi = l[4];
          int r = 0, g = 0, b = 0;
          switch (seg) {
            case 0:
              r = up, g = lo, b = hi;
              break;
            case 1:
              r = hi, g = lo, b = down;
              break;
            case 2:
              r = hi, g = up, b = lo;
              break;
            case 3:
              r = down, g = hi, b = lo;
              break;
            case 4:
              r = lo, g = hi, b = up;
              break;
            default:
              r = lo, g = down, b = hi;
              break;
          }
          full[n++] = dac(r, g, b);
        }
      }
    }
    // The entries left over, 248 to 255, are black.
    for (; n < 256; ++n) full[n] = dac(0, 0, 0);
  }
};

// Both tables are built once, on the first call, and last until the program ends, so the pointers
// handed out below stay valid.
const Palettes& palettes() {
  static const Palettes p;
  return p;
}

}  // namespace

const Rgb* palette16() {
  return palettes().sixteen;
}
const Rgb* palette256() {
  return palettes().full;
}

}  // namespace dos
