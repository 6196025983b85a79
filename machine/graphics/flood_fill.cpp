// SPDX-License-Identifier: MIT
// Flood fill by horizontal runs. Each maximal run of non-border pixels is filled once; filled runs
// are remembered per row, so fill colours that equal the border or the old pixels need no special
// case and the fill always ends.
#include <algorithm>
#include <cstring>
#include <vector>

#include "machine/graphics/canvas.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"

namespace bgi {

namespace {

struct Run {
  int x0, x1;
};
struct Pending {
  int y, x0, x1;
};

class FloodFill {
 public:
  // The run lists keep their storage from one fill to the next, so a fill allocates little.
  FloodFill(const detail::Canvas& c, uint8_t border, std::vector<std::vector<Run>>& filled,
            std::vector<Pending>& pending)
      : c_(c), border_(border), filled_(filled), pending_(pending) {
    filled_.resize(static_cast<size_t>(c.bottom() - c.top() + 1));
    for (std::vector<Run>& runs : filled_) runs.clear();
    pending_.clear();
  }

  void run(int x, int y) {
    if (!c_.inside(x, y) || c_.row(y)[x] == border_) return;
    add(y, x);
    while (!pending_.empty()) {
      Pending p = pending_.back();
      pending_.pop_back();
      if (p.y > c_.top()) scan(p.y - 1, p.x0, p.x1);
      if (p.y < c_.bottom()) scan(p.y + 1, p.x0, p.x1);
    }
  }

 private:
  // The filled run of row y that holds x, or null.
  const Run* filledAt(int y, int x) const {
    const std::vector<Run>& runs = filled_[y - c_.top()];
    auto it = std::upper_bound(runs.begin(), runs.end(), x, [](int v, const Run& r) { return v < r.x0; });
    if (it == runs.begin()) return nullptr;
    --it;
    return x <= it->x1 ? &*it : nullptr;
  }

  // Fills the whole run of non-border pixels through (x, y), which is not filled yet.
  // Returns the run's last column.
  int add(int y, int x) {
    const uint8_t* row = c_.row(y);
    int x0 = x;
    while (x0 > c_.left() && row[x0 - 1] != border_) --x0;
    const void* stop = std::memchr(row + x, border_, static_cast<size_t>(c_.right() - x + 1));
    int x1 = stop != nullptr ? int(static_cast<const uint8_t*>(stop) - row) - 1 : c_.right();
    std::vector<Run>& runs = filled_[y - c_.top()];
    runs.insert(std::upper_bound(runs.begin(), runs.end(), x0, [](int v, const Run& r) { return v < r.x0; }),
                Run{x0, x1});
    c_.fillSpan(y, x0, x1);
    pending_.push_back({y, x0, x1});
    return x1;
  }

  // Starts a run for every unfilled stretch of row y that touches columns x0 ... x1.
  void scan(int y, int x0, int x1) {
    const uint8_t* row = c_.row(y);
    int x = x0;
    while (x <= x1) {
      if (row[x] == border_) {
        ++x;
        continue;
      }
      if (const Run* r = filledAt(y, x)) {
        x = r->x1 + 1;
        continue;
      }
      x = add(y, x) + 1;
    }
  }

  const detail::Canvas& c_;
  uint8_t border_;
  std::vector<std::vector<Run>>& filled_;  // per row of the clip rectangle, sorted by x0
  std::vector<Pending>& pending_;
};

}  // namespace

void floodfill(int x, int y, int border) {
  detail::Canvas c;
  if (!c.ok()) return;
  // Never destroyed, so a fill from a static destructor still works.
  static auto& filled = *new std::vector<std::vector<Run>>();
  static auto& pending = *new std::vector<Pending>();
  FloodFill(c, static_cast<uint8_t>(border & c.mask()), filled, pending)
      .run(detail::coord(x) + c.originX(), detail::coord(y) + c.originY());
}

}  // namespace bgi
