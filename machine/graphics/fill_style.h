// SPDX-License-Identifier: MIT
// Internal to the graphics library: the 8x8 fill patterns and the rows they paint.
#pragma once

#include <cstdint>

namespace bgi::detail {

// One page-wide row of the current fill style for page row y: set pattern bits in the fill colour,
// clear ones in colour 0. Patterns are anchored to page coordinates, so adjoining fills line up.
struct FillRow {
  const uint8_t* pixels;
  int uniform;  // the one colour of the whole row, or -1 when it is patterned
};
FillRow fillRow(int y);

}  // namespace bgi::detail
