// SPDX-License-Identifier: MIT
#include "machine/dos/video_memory.h"

#include <cstring>

#include "machine/dos/default_palette.h"

namespace dos {
namespace {

// Holds the table of known modes and switches between them. findVideoMode returns a pointer into
// this table, and setMode copies a mode, rebuilds the pages and loads the palette.
constexpr VideoMode kModes[] = {
    {0x0E, 640, 200, 4, 70},
    {0x10, 640, 350, 4, 70},
    {0x12, 640, 480, 4, 60},
    {0x13, 320, 200, 8, 70},
    {VideoMemory::kTextMode, 0, 0, 0, 70},
};

}  // namespace

const VideoMode* findVideoMode(uint8_t biosMode) {
  for (const VideoMode& mode : kModes)
    if (mode.biosMode == biosMode) return &mode;
  return nullptr;
}

void VideoMemory::setMode(const VideoMode& mode) {
  // Comes first, because graphicsMode and pageSize below read mode_.
  mode_ = mode;
  activePage = 0;
  visualPage = 0;
  for (auto& page : pages_) {
    if (graphicsMode()) {
      page = std::make_unique<uint8_t[]>(pageSize());  // value-initialised: all 0
    } else {
      // Text mode frees the pages but leaves the palette as it was.
      page.reset();
    }
  }
  if (graphicsMode()) {
    // Copies all 256 entries in either case, so palette16 must supply that many too.
    std::memcpy(palette_, mode.bitsPerPixel == 8 ? palette256() : palette16(), sizeof palette_);
  }
  changed();
}

}  // namespace dos
