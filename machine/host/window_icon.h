// SPDX-License-Identifier: MIT
/// \file
/// A program's icon as a window shows it.
#pragma once

#include <cstdint>

namespace machine::host {

/// A picture in 32-bit colour for the window's icon.
struct WindowIcon {
  /// @{ Size in pixels.
  int width = 0, height = 0;
  /// @}
  const uint32_t* argb = nullptr;  ///< width * height 0xAARRGGBB words, row by row
};

}  // namespace machine::host
