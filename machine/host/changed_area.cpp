// SPDX-License-Identifier: MIT
#include "machine/host/changed_area.h"

#include <algorithm>
#include <cstdint>

namespace machine::host {
namespace {

int64_t areaOf(const Rect& r) {
  // Widened before the multiplication so that large areas do not overflow int.
  return int64_t(r.width) * r.height;
}

bool isEmpty(const Rect& r) {
  return r.width <= 0 || r.height <= 0;
}

}  // namespace

Rect unite(const Rect& a, const Rect& b) {
  // An empty rectangle's corner must not count, or it would stretch the result towards it.
  if (isEmpty(a)) return b;
  if (isEmpty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void ChangedArea::add(const Rect& r) {
  if (all_ || isEmpty(r)) return;
  int best = -1;
  int64_t bestWaste = 0;
  for (int i = 0; i < count_; ++i) {
    // What the union covers beyond the two (negative when they overlap).
    const int64_t waste = areaOf(unite(rects_[i], r)) - areaOf(rects_[i]) - areaOf(r);
    if (best < 0 || waste < bestWaste) {
      best = i;
      bestWaste = waste;
    }
  }
  // Two 10x10 squares side by side waste 200 - 100 - 100 = 0 and merge; with a 10 pixel gap the
  // waste is 100, so they stay apart until all places are taken.
  if (best >= 0 && (bestWaste <= 0 || count_ == kMaxRects)) {
    rects_[best] = unite(rects_[best], r);
    return;
  }
  // A place is free here: with all taken, best is set and the merge above has returned.
  rects_[count_++] = r;
}

}  // namespace machine::host
