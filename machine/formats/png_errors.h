// SPDX-License-Identifier: MIT
// Internal to the PNG module: libpng's errors turned into a message and a jump back to the caller.
#pragma once

#include <png.h>

#include <string>

namespace machine::host::png::detail {

// Installed as libpng's error and warning handlers: an error keeps its message here and jumps to
// png_jmpbuf; warnings are dropped.
struct ErrorSink {
  std::string message;
};

void onError(png_structp png, png_const_charp message);
void onWarning(png_structp png, png_const_charp message);

}  // namespace machine::host::png::detail
