// SPDX-License-Identifier: MIT
// Internal to the graphics library: row operations of the image buffers.
#pragma once

#include <cstdint>

namespace bgi::detail {

// n pixels from pixel index `first` of a row packed two to a byte (high nibble first), one byte each.
void unpackRow(const uint8_t* packed, int first, int n, uint8_t* out);
// The inverse: n one-byte pixels into a packed row from pixel index `first` on; other nibbles of
// the row are kept.
void packRow(const uint8_t* pixels, int first, int n, uint8_t* packed);
// Draws n image pixels over n screen pixels with a putimage operation; NOT keeps the bits of `mask`.
void combineRow(uint8_t* screen, const uint8_t* image, int n, int op, uint8_t mask);

}  // namespace bgi::detail
