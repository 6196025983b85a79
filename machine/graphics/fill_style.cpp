// SPDX-License-Identifier: MIT
#include "machine/graphics/fill_style.h"

#include <vector>

#include "machine/dos/pc.h"
#include "machine/graphics/drawing_state.h"

namespace bgi::detail {
namespace {

constexpr uint8_t kPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // thin slashes
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // thick slashes
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // thick back-slashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // thin back-slashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // light hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross-hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaved lines
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};

struct RowCache {
  uint32_t version = ~0u;
  int width = -1;
  uint8_t colour = 0;
  std::vector<uint8_t> rows;  // 8 rows of `width` bytes
  int uniform[8] = {};
};

// Made on first use and never destroyed, so fills work from static constructors and destructors.
RowCache& rowCache() {
  static RowCache& cache = *new RowCache();
  return cache;
}

// The pattern of a predefined style (EMPTY_FILL ... CLOSE_DOT_FILL): 8 rows, top first, bit 7 the
// leftmost pixel.
const uint8_t* fillPatternOf(int style) {
  return style >= 0 && style < 12 ? kPatterns[style] : kPatterns[SOLID_FILL];
}

}  // namespace

FillRow fillRow(int y) {
  RowCache& cache = rowCache();
  dos::VideoMemory& vm = dos::pc().video();
  uint8_t colour = static_cast<uint8_t>(state.fillColor) & vm.colourMask();
  if (cache.version != state.fillVersion || cache.width != vm.width() || cache.colour != colour) {
    const uint8_t* pattern =
        state.fillPattern == USER_FILL ? state.userFill : fillPatternOf(state.fillPattern);
    cache.rows.assign(static_cast<size_t>(vm.width()) * 8, 0);
    for (int r = 0; r < 8; ++r) {
      uint8_t* out = cache.rows.data() + static_cast<size_t>(r) * vm.width();
      for (int x = 0; x < vm.width(); ++x) out[x] = (pattern[r] >> (7 - (x & 7))) & 1 ? colour : 0;
      cache.uniform[r] = pattern[r] == 0xFF ? colour : pattern[r] == 0 ? 0 : -1;
    }
    cache.version = state.fillVersion;
    cache.width = vm.width();
    cache.colour = colour;
  }
  return {cache.rows.data() + static_cast<size_t>(y & 7) * vm.width(), cache.uniform[y & 7]};
}

}  // namespace bgi::detail
