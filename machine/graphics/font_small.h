// SPDX-License-Identifier: MIT
// Internal to the graphics library: the small stroked font of SMALL_FONT.
//
// Glyphs are drawn on a grid of font units: x grows to the right from the pen position, y grows
// downwards from the top of the cell. Capitals and digits span rows 0-6, lower case rows 2-6,
// descenders reach row 8. Each glyph is a set of strokes written as text: strokes are separated by
// blanks, a stroke is a chain of points joined by '-', and a point is two digits, x then y. A stroke
// of a single point is a dot.
#pragma once

#include <cstdint>

namespace bgi::detail {

constexpr int kSmallHeight = 9;  // cell height in font units

struct StrokeGlyph {
  uint8_t advance;      // pen advance in font units, the blank column after the glyph included
  const char* strokes;  // see above
};

// The glyph of a character code; codes outside the printable ASCII range give a crossed box.
const StrokeGlyph& smallGlyph(unsigned char code);

// Font units to pixels at a character size (1-10): pixels = units * mul / div, rounded down. Sizes 1
// and 2 are one pixel per unit (the glyphs cannot shrink below that and stay legible); from there
// every size step adds half a pixel per unit.
struct StrokeScale {
  int mul, div;
  int pixels(int units) const { return units * mul / div; }
};
StrokeScale smallScale(int size);

}  // namespace bgi::detail
