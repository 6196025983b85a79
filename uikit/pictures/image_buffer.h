// SPDX-License-Identifier: MIT
/// \file
/// Heap buffers for screen images. The memory request takes the size as a signed 16-bit number, so
/// sizes from 32768 up (and imagesize's 0xFFFF for a rectangle too large) are refused.
#pragma once

#include <cstdint>

namespace uikit {

/// A zero-filled buffer of `size` bytes, or null when the size is refused. Free with freeImageBuffer.
uint8_t* newImageBuffer(uint32_t size);
void freeImageBuffer(uint8_t*& buffer);  ///< frees and clears the pointer; null is fine

}  // namespace uikit
