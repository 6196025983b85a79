// SPDX-License-Identifier: MIT
// Internal to the graphics library: the 8x8 bitmap font of DEFAULT_FONT.
#pragma once

#include <cstdint>

namespace bgi::detail {

constexpr int kDefaultCell = 8;  // glyph cell in pixels at size 1, both ways

// Eight rows of the glyph for a character code, top row first, bit 7 the leftmost pixel. Codes
// outside the printable ASCII range give a small box.
const uint8_t* defaultGlyph(unsigned char code);

}  // namespace bgi::detail
