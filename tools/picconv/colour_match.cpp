// SPDX-License-Identifier: MIT
#include "tools/picconv/colour_match.h"

#include <unordered_map>

#include "machine/dos/default_palette.h"

namespace picconv {
namespace {

// Packs the three channels into 24 bits, so 0x12, 0x34, 0x56 gives 0x123456. Opacity is left out,
// since matching ignores it once a pixel counts as opaque.
uint32_t key(uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

bool same(const Rgb8& a, const machine::host::png::Rgba8& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The palette entry nearest a colour (squared distance in RGB; the lowest number on a tie), and
// whether it is the colour itself.
struct Nearest {
  uint8_t colour;
  bool exact;
};

Nearest nearest(const std::vector<Rgb8>& palette, uint8_t r, uint8_t g, uint8_t b) {
  int best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    const long dr = long(palette[i].r) - r, dg = long(palette[i].g) - g, db = long(palette[i].b) - b;
    const long d = dr * dr + dg * dg + db * db;
    // A negative distance means no entry has been tried yet. The strict comparison keeps the lower
    // number on a tie.
    if (bestDistance < 0 || d < bestDistance) {
      best = int(i);
      bestDistance = d;
    }
  }
  return Nearest{uint8_t(best), bestDistance == 0};
}

}  // namespace

std::vector<Rgb8> defaultPalette(int bitsPerPixel) {
  const Rgb8* p = bitsPerPixel == 8 ? dos::palette256() : dos::palette16();
  return std::vector<Rgb8>(p, p + (bitsPerPixel == 8 ? 256 : 16));
}

Matched matchColours(const machine::host::png::DecodedImage& image, const std::vector<Rgb8>& palette) {
  Matched m;
  m.pixels.resize(image.rgba.size());
  std::unordered_map<uint32_t, Nearest> seen;
  for (size_t i = 0; i < image.rgba.size(); ++i) {
    const auto& c = image.rgba[i];
    // Alpha 127 becomes colour 0 and 128 is matched. Transparent pixels are not counted as
    // inexact.
    if (c.a < 128) {
      m.pixels[i] = 0;
      continue;
    }
    // The size test must come before the palette access. Keeping the number matters where the
    // palette holds one colour twice: a search would move the pixel to the first of them.
    if (image.indexed && image.indices[i] < palette.size() && same(palette[image.indices[i]], c)) {
      m.pixels[i] = image.indices[i];
      continue;
    }
    // The placeholder is overwritten at once when the colour is new, so the palette is searched
    // once per distinct colour.
    auto [at, fresh] = seen.try_emplace(key(c.r, c.g, c.b), Nearest{0, true});
    if (fresh) at->second = nearest(palette, c.r, c.g, c.b);
    m.pixels[i] = at->second.colour;
    // Counts pixels, not colours: one unmatched colour on ten pixels adds ten.
    if (!at->second.exact) ++m.inexact;
  }
  return m;
}

}  // namespace picconv
