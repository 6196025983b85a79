// SPDX-License-Identifier: MIT
// The small stroked font: the 95 printable ASCII characters on a 5 x 9 unit grid (see font_small.h).
#include "machine/graphics/font_small.h"

#include "machine/graphics/graphics.h"

namespace bgi {

// The font is linked into the program; registering this token makes SMALL_FONT available.
const FontImage small_font = {"SMALL"};

}  // namespace bgi

namespace bgi::detail {
namespace {

// Code of the first table entry, the space. Together with kCount it bounds the table to codes 0x20
// through 0x7E.
constexpr int kFirst = 0x20;
constexpr int kCount = 95;

// Indexed by character code minus kFirst, so entries must stay in code order without gaps: 'A' is
// 0x41 and sits at index 33. An entry left out would shift the later glyphs and leave the last
// element with a null stroke string, which the compile-time check cannot read, so the build stops.
constexpr StrokeGlyph kGlyphs[kCount] = {
    {2, ""},                                        // space
    {2, "00-04 06"},                                // !
    {4, "00-01 20-21"},                             // "
    {6, "10-16 30-36 02-42 04-44"},                 // #
    {4, "21-01-03-23-25-05 10-16"},                 // $
    {4, "00 26 06-20"},                             // %
    {5, "36-02-01-10-21-22-04-05-16-25-34"},        // &
    {2, "00-01"},                                   // '
    {3, "10-01-05-16"},                             // (
    {3, "00-11-15-06"},                             // )
    {4, "02-24 04-22 11-15"},                       // *
    {4, "03-23 12-14"},                             // +
    {3, "15-16-07"},                                // ,
    {4, "03-23"},                                   // -
    {2, "06"},                                      // .
    {4, "06-20"},                                   // /
    {4, "10-01-05-16-25-21-10"},                    // 0
    {4, "01-10-16 06-26"},                          // 1
    {4, "01-10-21-22-06-26"},                       // 2
    {4, "01-10-21-22-13-24-25-16-05"},              // 3
    {4, "26-20-04-24"},                             // 4
    {4, "20-00-02-12-23-25-16-05"},                 // 5
    {4, "20-10-01-05-16-25-24-13-03"},              // 6
    {4, "00-20-21-14-16"},                          // 7
    {4, "10-01-02-13-24-25-16-05-04-13-22-21-10"},  // 8
    {4, "06-16-25-21-10-01-02-13-23"},              // 9
    {2, "02 05"},                                   // :
    {3, "12 15-16-07"},                             // ;
    {4, "21-03-25"},                                // <
    {4, "02-22 04-24"},                             // =
    {4, "01-23-05"},                                // >
    {4, "01-10-21-22-13-14 16"},                    // ?
    {6, "36-16-05-01-10-30-41-44-24-22-42"},        // @
    {4, "06-01-10-21-26 03-23"},                    // A
    {4, "06-00-10-21-22-13-24-25-16-06 03-13"},     // B
    {4, "21-10-01-05-16-25"},                       // C
    {4, "00-10-21-25-16-06-00"},                    // D
    {4, "20-00-06-26 03-13"},                       // E
    {4, "20-00-06 03-13"},                          // F
    {4, "21-10-01-05-16-26-23-13"},                 // G
    {4, "00-06 20-26 03-23"},                       // H
    {4, "00-20 10-16 06-26"},                       // I
    {4, "20-25-16-05-04"},                          // J
    {4, "00-06 20-03-26"},                          // K
    {4, "00-06-26"},                                // L
    {6, "06-00-22-40-46"},                          // M
    {5, "06-00-36-30"},                             // N
    {5, "10-20-31-35-26-16-05-01-10"},              // O
    {4, "06-00-10-21-22-13-03"},                    // P
    {5, "10-20-31-35-26-16-05-01-10 25-37"},        // Q
    {4, "06-00-10-21-22-13-03 13-26"},              // R
    {4, "21-10-01-02-13-24-25-16-05"},              // S
    {4, "00-20 10-16"},                             // T
    {4, "00-05-16-25-20"},                          // U
    {4, "00-04-16-24-20"},                          // V
    {6, "00-16-22-36-40"},                          // W
    {4, "00-26 20-06"},                             // X
    {4, "00-13-20 13-16"},                          // Y
    {4, "00-20-21-05-06-26"},                       // Z
    {3, "10-00-06-16"},                             // [
    {4, "00-26"},                                   // backslash
    {3, "00-10-16-06"},                             // ]
    {4, "02-10-22"},                                // ^
    {4, "07-27"},                                   // _
    {3, "00-11"},                                   // `
    {4, "02-22-26-06-04-24"},                       // a
    {4, "00-06 02-12-23-25-16-06"},                 // b
    {4, "22-12-03-05-16-26"},                       // c
    {4, "20-26 22-12-03-05-16-26"},                 // d
    {4, "04-24-23-12-03-05-16-26"},                 // e
    {4, "16-11-20 02-22"},                          // f
    {4, "25-15-04-03-12-22-27-18-08"},              // g
    {4, "00-06 02-12-23-26"},                       // h
    {2, "00 02-06"},                                // i
    {3, "10 12-17-08"},                             // j
    {4, "00-06 22-04-26"},                          // k
    {2, "00-06"},                                   // l
    {6, "06-02-42-46 22-26"},                       // m
    {4, "02-06 03-12-23-26"},                       // n
    {4, "12-03-05-16-25-23-12"},                    // o
    {4, "08-02-12-23-25-16-06"},                    // p
    {4, "28-22-12-03-05-16-26"},                    // q
    {4, "02-06 03-12-22"},                          // r
    {4, "22-02-04-24-26-06"},                       // s
    {4, "10-15-26 02-22"},                          // t
    {4, "02-05-16-26-22"},                          // u
    {4, "02-04-16-24-22"},                          // v
    {6, "02-05-16-25-36-45-42 23-25"},              // w
    {4, "02-26 22-06"},                             // x
    {4, "02-04-15-25 22-27-18-08"},                 // y
    {4, "02-22-06-26"},                             // z
    {4, "20-11-12-03-14-15-26"},                    // {
    {2, "00-07"},                                   // |
    {4, "00-11-12-23-14-15-06"},                    // }
    {5, "02-11-22-31"},                             // ~
};

// A box over columns 0-3 and rows 0-6 drawn as one stroke, which ends with the diagonal from the
// top left to the bottom right corner. Column 4 stays blank, hence the advance of 5.
constexpr StrokeGlyph kPlaceholder = {5, "00-30-36-06-00-36"};

// Every point must lie inside the glyph's own columns (before its blank column) and inside the
// cell, so that text never draws beyond its textwidth and textheight.
constexpr bool wellFormed(const StrokeGlyph& g) {
  const char* s = g.strokes;
  // The scan alternates between two states, a point or a separator due next. For "02 05" it takes
  // the point 02, the blank, then the point 05, and ends with no point due.
  bool pointExpected = true;
  while (*s) {
    if (pointExpected) {
      // The order of the tests keeps the reads inside the string: s[1] is looked at only when s[0]
      // is a digit, and is then at worst the terminator, which fails the digit test.
      if (s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return false;
      // With advance 4 the highest column allowed is 2, which leaves column 3 blank; rows may run
      // from 0 to 8.
      if (s[0] - '0' > g.advance - 2 || s[1] - '0' >= kSmallHeight) return false;
      s += 2;
      pointExpected = false;
    } else {
      // A separator is exactly one character. A doubled blank, or a '-' next to a blank, fails on
      // the next pass because a point is due there.
      if (*s != '-' && *s != ' ') return false;
      ++s;
      pointExpected = true;
    }
  }
  // Ending while a point is due means a trailing separator, or no strokes at all. Only the latter
  // is accepted, because the space glyph has an empty string.
  return !pointExpected || g.strokes[0] == '\0';
}

// The placeholder is checked separately because it lies outside the table, yet smallGlyph hands it
// out like any other glyph.
constexpr bool allWellFormed() {
  for (const StrokeGlyph& g : kGlyphs)
    if (!wellFormed(g)) return false;
  return wellFormed(kPlaceholder);
}
// Evaluated by the compiler, so a bad edit to a glyph stops the build and smallGlyph needs no
// checks of its own at run time.
static_assert(allWellFormed(), "a glyph stroke is malformed or leaves its cell");

// Indexed by size - 1. From size 2 on, the ratio is size / 2 in lowest terms: size 5 is 5/2, which
// makes the 9-unit cell 45 / 2 = 22 pixels high after rounding down.
constexpr StrokeScale kScales[10] = {{1, 1}, {1, 1}, {3, 2}, {2, 1}, {5, 2},
                                     {3, 1}, {7, 2}, {4, 1}, {9, 2}, {5, 1}};

}  // namespace

const StrokeGlyph& smallGlyph(unsigned char code) {
  // Codes below the space and from 0x7F up get the placeholder, so the subtraction below always
  // lands on an index from 0 to 94. Both results are constants with static storage, so the
  // returned reference stays valid.
  if (code < kFirst || code >= kFirst + kCount) return kPlaceholder;
  return kGlyphs[code - kFirst];
}

StrokeScale smallScale(int size) {
  // Sizes outside 1-10 are clamped, not rejected: 0 and negative values scale like 1, and 12
  // scales like 10. The lookup depends on this to stay within the ten entries.
  if (size < 1) size = 1;
  if (size > 10) size = 10;
  return kScales[size - 1];
}

}  // namespace bgi::detail
