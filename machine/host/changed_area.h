// Which part of a screen changed: a few rectangles, or all of it. Drawing adds to it; the host that
// presents the screen converts and uploads only that part.
#pragma once

namespace machine::host {

// Columns x .. x + width - 1, rows y .. y + height - 1.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The smallest rectangle holding both (an empty one holds nothing).
Rect unite(const Rect& a, const Rect& b);
// The common part of both; width or height 0 when they do not meet.
Rect intersect(const Rect& a, const Rect& b);

class ChangedArea {
 public:
  static constexpr int kMaxRects = 4;

  // Empty rectangles add nothing. When all places are taken, the rectangle is merged into the one
  // whose union with it wastes the least area.
  void add(const Rect& r);
  void addAll() {
    all_ = true;
    count_ = 0;
  }
  void clear() {
    all_ = false;
    count_ = 0;
  }

  bool all() const { return all_; }
  bool empty() const { return !all_ && count_ == 0; }
  // The rectangles, when not all() (they may overlap).
  int count() const { return count_; }
  const Rect& operator[](int i) const { return rects_[i]; }

 private:
  bool all_ = false;
  int count_ = 0;
  Rect rects_[kMaxRects] = {};
};

}  // namespace machine::host
