// A program's icon as a window shows it.
#pragma once

#include <cstdint>

namespace machine::host {

struct WindowIcon {
  int width = 0, height = 0;
  const uint32_t* argb = nullptr;  // width * height 0xAARRGGBB words, row by row
};

}  // namespace machine::host
