// SPDX-License-Identifier: MIT
// The video memory of the PC: two pages of one byte per pixel (the colour number), the palette, the
// mode the BIOS last set and its retrace timing. The graphics library draws into the pages; the host
// presents the visible page from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "machine/host/changed_area.h"
#include "machine/host/host.h"

namespace dos {

using Rgb = machine::host::Rgb8;

// A mode of the video adapter as int 10h function 0 sets it.
struct VideoMode {
  uint8_t biosMode;   // 0x0E, 0x10, 0x12, 0x13, or 3 for text
  int width, height;  // 0 in text mode
  int bitsPerPixel;   // 4 in the 16-colour modes, 8 in the 256-colour mode, 0 in text mode
  int frameRate;      // display refresh: 60 in 640x480, 70 in the others
};

// The mode with that BIOS number, or nullptr when the adapter has none.
const VideoMode* findVideoMode(uint8_t biosMode);

class VideoMemory {
 public:
  static constexpr int kPages = 2;
  static constexpr uint8_t kTextMode = 3;

  // Enters the mode: its pages cleared to 0, page 0 active and shown, the BIOS's palette for it.
  void setMode(const VideoMode& mode);

  const VideoMode& mode() const { return mode_; }
  int width() const { return mode_.width; }
  int height() const { return mode_.height; }
  int bitsPerPixel() const { return mode_.bitsPerPixel; }
  int frameRate() const { return mode_.frameRate; }
  uint8_t biosMode() const { return mode_.biosMode; }
  bool graphicsMode() const { return mode_.width > 0; }
  uint8_t colourMask() const { return mode_.bitsPerPixel == 8 ? 0xFF : 0x0F; }
  size_t pageSize() const { return size_t(mode_.width) * size_t(mode_.height); }

  // Pages are there only in a graphics mode; page(n) is nullptr otherwise.
  uint8_t* page(int n) { return pages_[n].get(); }
  const uint8_t* page(int n) const { return pages_[n].get(); }
  const uint8_t* visible() const { return pages_[visualPage].get(); }

  Rgb* palette() { return palette_; }
  const Rgb* palette() const { return palette_; }

  // Bumped whenever a page or the palette may have changed; the host presents a new frame when it
  // differs from the one it presented last.
  uint64_t generation() const { return generation_; }
  // All of the picture may have changed (a palette change, a page flip, a mode change).
  void changed() {
    ++generation_;
    changedArea_.addAll();
  }
  // Pixels of page `page` in `area` changed; they count for the host when that page is shown.
  void changed(int page, const machine::host::Rect& area) {
    ++generation_;
    if (page == visualPage) changedArea_.add(area);
  }
  // The part of the visible page that changed since the host last showed it.
  const machine::host::ChangedArea& changedArea() const { return changedArea_; }
  void clearChangedArea() { changedArea_.clear(); }

  // Frames follow the host clock from midnight at the mode's refresh rate; the last twentieth of each
  // frame (from retraceStart on) is its vertical retrace.
  int64_t framePeriod() const { return 1000000 / (mode_.frameRate > 0 ? mode_.frameRate : 70); }
  int64_t retraceStart() const { return framePeriod() - framePeriod() / 20; }
  bool inRetrace(int64_t now) const { return now % framePeriod() >= retraceStart(); }
  // The start of the next retrace at or after `now`: `now` itself during a retrace.
  int64_t nextRetrace(int64_t now) const {
    return inRetrace(now) ? now : now - now % framePeriod() + retraceStart();
  }

  int activePage = 0;
  int visualPage = 0;

 private:
  VideoMode mode_ = {kTextMode, 0, 0, 0, 70};
  // Held by unique_ptr (constexpr-constructible) so the PC holding this stays constant-initialised.
  std::unique_ptr<uint8_t[]> pages_[kPages];
  Rgb palette_[256] = {};
  uint64_t generation_ = 0;
  machine::host::ChangedArea changedArea_;
};

}  // namespace dos
