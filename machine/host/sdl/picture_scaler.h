// SPDX-License-Identifier: MIT
// Scaling of the composed picture into the window's pixels, a rectangle at a time, as a View says:
// each pixel enlarged scaleX by scaleY, and at a sharp scale that enlargement shrunk smoothly onto
// the picture's place (so only window pixels where two rows or columns meet are blended). Each
// window column (row) is made from one picture column (row), or two next to each other, so any part
// of the picture maps to one window rectangle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/host/changed_area.h"
#include "machine/host/sdl/view_geometry.h"

namespace machine::host {

class PictureScaler {
 public:
  // A picture of pictureWidth x pictureHeight pixels shown as `view` says.
  void setGeometry(int pictureWidth, int pictureHeight, const View& view);
  bool sameGeometry(int pictureWidth, int pictureHeight, const View& view) const;

  // The window rectangle made from `area` of the picture (cut to the picture).
  Rect windowRect(const Rect& area) const;

  // Draws the window pixels made from `area` of the picture (`pictureStride` words a row) into the
  // window's pixels (`windowPitch` bytes a row, four bytes a pixel).
  void scale(const uint32_t* picture, size_t pictureStride, const Rect& area, uint8_t* window,
             size_t windowPitch) const;

  // One window column or row: made from picture position `first`, blended with `first + 1` by
  // weight / 256.
  struct Tap {
    int first = 0;
    int weight = 0;
  };
  // The taps of one axis, and for each picture position the window positions made from it.
  struct Axis {
    int origin = 0;
    std::vector<Tap> taps;   // one per window position of the picture's place
    std::vector<int> start;  // first window position (from the origin) using picture position i
    std::vector<int> end;    // one past the last one
  };

 private:
  int width_ = 0, height_ = 0;
  View view_;
  bool repeatColumns_ = false;  // columns at a whole-number scale fill the place: only repeated
  Axis columns_, rows_;
  mutable std::vector<uint32_t> blendedRow_;  // scratch of scale()
};

}  // namespace machine::host
