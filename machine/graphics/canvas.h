// SPDX-License-Identifier: MIT
// Internal to the graphics library: the active page seen through the clip rectangle of the
// viewport, with clipped pixel and span stores. A drawing routine opens one Canvas per call.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace bgi::detail {

class Canvas {
 public:
  // Opens the active page when a graphics mode is set; otherwise ok() is false. Unless only
  // reading, the rectangle around the pixels written (spans, fills and what touched() notes) is
  // recorded in the video memory at the end.
  explicit Canvas(bool reading = false);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool ok() const { return pixels_ != nullptr; }

  // Viewport origin, in page coordinates.
  int originX() const { return ox_; }
  int originY() const { return oy_; }
  // Clip rectangle in page coordinates, inclusive; never larger than the page.
  int left() const { return x0_; }
  int top() const { return y0_; }
  int right() const { return x1_; }
  int bottom() const { return y1_; }
  int width() const { return width_; }
  uint8_t mask() const { return mask_; }

  bool inside(int x, int y) const { return x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_; }
  uint8_t* row(int y) const { return pixels_ + static_cast<size_t>(y) * width_; }
  // Notes the pixels x0..x1 of rows y0..y1 (in order; the part outside the clip rectangle does not
  // count) as written: by plot and plotXor, or through row().
  void touched(int x0, int y0, int x1, int y1) const {
    tx0_ = std::min(tx0_, x0);
    ty0_ = std::min(ty0_, y0);
    tx1_ = std::max(tx1_, x1);
    ty1_ = std::max(ty1_, y1);
  }

  // Page coordinates; points outside the clip rectangle are dropped. The caller notes the rectangle
  // around its points with touched(), once for a whole shape, which costs less than noting every
  // point.
  void plot(int x, int y, uint8_t colour) const {
    if (inside(x, y)) row(y)[x] = colour;
  }
  void plotXor(int x, int y, uint8_t colour) const {
    if (inside(x, y)) row(y)[x] ^= colour;
  }
  // A solid run on row y from x0 to x1 inclusive (in either order), clipped.
  void span(int y, int x0, int x1, uint8_t colour) const;
  // A run painted in the current fill style, anchored to page coordinates, clipped.
  void fillSpan(int y, int x0, int x1) const;
  // A rectangle in the current fill style, corners in either order, clipped.
  void fillRect(int x0, int y0, int x1, int y1) const;

 private:
  // Puts x0 and x1 in order and cuts the run on row y to the clip rectangle; false when nothing of it
  // is left.
  bool clipSpan(int y, int& x0, int& x1) const;

  uint8_t* pixels_ = nullptr;
  int width_ = 0;
  int ox_ = 0, oy_ = 0;
  int x0_ = 0, y0_ = 0, x1_ = -1, y1_ = -1;
  uint8_t mask_ = 0;
  int page_ = 0;
  bool reading_ = false;
  // The rectangle around the pixels written so far (empty while x0 > x1).
  mutable int tx0_ = INT_MAX, ty0_ = INT_MAX, tx1_ = INT_MIN, ty1_ = INT_MIN;
};

}  // namespace bgi::detail
