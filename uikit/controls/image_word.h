// SPDX-License-Identifier: MIT
// Reading the little-endian 16-bit words of an image buffer or of a file holding one, such as the
// width - 1 and height - 1 at the start of an image.
#pragma once

#include <cstdint>

namespace uikit {

inline uint16_t wordAt(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace uikit
