// SPDX-License-Identifier: MIT
/// \file
/// Which part of a screen changed: a few rectangles, or all of it. Drawing adds to it; the host that
/// presents the screen converts and uploads only that part.
#pragma once

namespace machine::host {

/// Columns x .. x + width - 1, rows y .. y + height - 1; empty when width or height is 0 or less.
struct Rect {
  /// @{ The top left corner.
  int x = 0, y = 0;
  /// @}
  /// @{ The size in pixels.
  int width = 0, height = 0;
  /// @}
  friend bool operator==(const Rect&, const Rect&) = default;  ///< same corner and size
};

/// The smallest rectangle holding both (an empty one adds nothing).
Rect unite(const Rect& a, const Rect& b);
/// The common part of both; width or height 0 when they do not meet.
Rect intersect(const Rect& a, const Rect& b);

/// A changed part of a screen, kept as at most kMaxRects rectangles (which may overlap), or all of it.
class ChangedArea {
 public:
  static constexpr int kMaxRects = 4;  ///< rectangles kept before they are merged

  /// Adds a rectangle; empty ones add nothing. When all places are taken, it is merged into the one
  /// whose union with it wastes the least area.
  void add(const Rect& r);
  /// Marks all of the screen (a mode change, a palette change, a page flip).
  void addAll() {
    all_ = true;
    count_ = 0;
  }
  /// Nothing changed.
  void clear() {
    all_ = false;
    count_ = 0;
  }

  bool all() const { return all_; }                          ///< all of the screen changed
  bool empty() const { return !all_ && count_ == 0; }        ///< nothing changed
  int count() const { return count_; }                       ///< the rectangles kept, when not all()
  const Rect& operator[](int i) const { return rects_[i]; }  ///< rectangle i, 0 <= i < count()

 private:
  bool all_ = false;
  int count_ = 0;
  Rect rects_[kMaxRects] = {};
};

}  // namespace machine::host
