// SPDX-License-Identifier: MIT
#include "uikit/pictures/image_buffer.h"

#include <new>

namespace uikit {

uint8_t* newImageBuffer(uint32_t size) {
  if (size == 0 || size > 32767) return nullptr;
  // With nothrow, a failed allocation gives null just as a refused size does, so callers need one
  // check.
  return new (std::nothrow) uint8_t[size]();
}

void freeImageBuffer(uint8_t*& buffer) {
  delete[] buffer;
  buffer = nullptr;
}

}  // namespace uikit
