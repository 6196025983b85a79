// The video memory of the machine: two pages of one byte per pixel (the colour number) and the
// palette. The graphics library draws into it; the host presents the visible page from it.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/host/host.h"

namespace bgi {

using Rgb = machine::host::Rgb8;

struct VideoMemory {
  static constexpr int kPages = 2;

  int width = 0;  // 0 while no graphics mode is set (text mode)
  int height = 0;
  int bitsPerPixel = 0;  // 4 in the 16-colour modes, 8 in the 256-colour mode
  uint8_t biosMode = 3;  // BIOS video mode byte: 0x12, 0x10, 0x0E, 0x13, or 3 for text
  int frameRate = 70;    // display refresh of the mode: 60 in 640x480, 70 in the others
  int activePage = 0;
  int visualPage = 0;
  std::vector<uint8_t> pages[kPages];  // width * height bytes each, row by row from the top
  Rgb palette[256] = {};
  // Bumped whenever a page or the palette may have changed; the host presents a new frame when it
  // differs from the one it presented last.
  uint64_t generation = 0;

  bool graphicsMode() const { return width > 0; }
  uint8_t* page(int n) { return pages[n].data(); }
  const uint8_t* visible() const { return pages[visualPage].data(); }
  uint8_t colourMask() const { return bitsPerPixel == 8 ? 0xFF : 0x0F; }

  // Frames follow the host clock from midnight at the mode's refresh rate; the last twentieth of each
  // frame (from retraceStart on) is its vertical retrace.
  int64_t framePeriod() const { return 1000000 / (frameRate > 0 ? frameRate : 70); }
  int64_t retraceStart() const { return framePeriod() - framePeriod() / 20; }
  bool inRetrace(int64_t now) const { return now % framePeriod() >= retraceStart(); }
};

// The one video memory of the machine.
VideoMemory& videoMemory();

}  // namespace bgi
