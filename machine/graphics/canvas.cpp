// SPDX-License-Identifier: MIT
#include "machine/graphics/canvas.h"

#include <algorithm>
#include <utility>

#include "machine/dos/pc.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/fill_style.h"

namespace bgi::detail {
namespace {

// n pixels of the fill row from column x0 on, into the page row `out`.
void paintRow(uint8_t* out, int x0, size_t n, const FillRow& fill) {
  // A negative uniform means the row has mixed colours. Its pixels are indexed by page column, so
  // the pattern keeps its place on the page wherever a shape begins.
  if (fill.uniform >= 0)
    std::memset(out + x0, fill.uniform, n);
  else
    std::memcpy(out + x0, fill.pixels + x0, n);
}

}  // namespace

Canvas::Canvas(bool reading) {
  dos::VideoMemory& vm = dos::pc().video();
  if (!state.graphicsOn || !vm.graphicsMode()) {
    state.error = grNoInitGraph;
    return;
  }
  pixels_ = vm.page(vm.activePage);
  width_ = vm.width();
  mask_ = vm.colourMask();
  const viewporttype& v = state.viewport;
  ox_ = v.left;
  oy_ = v.top;
  // Clipping keeps drawing inside both viewport and page. Without it the whole page is open,
  // though the origin stays at the viewport's corner.
  if (v.clip) {
    x0_ = std::max(v.left, 0);
    y0_ = std::max(v.top, 0);
    x1_ = std::min(v.right, vm.width() - 1);
    y1_ = std::min(v.bottom, vm.height() - 1);
  } else {
    x0_ = 0;
    y0_ = 0;
    x1_ = vm.width() - 1;
    y1_ = vm.height() - 1;
  }
  // Remembered so that the destructor reports the page that was drawn on, even if the active page
  // changes meanwhile.
  page_ = vm.activePage;
  reading_ = reading;
}

// The whole canvas's drawing is reported as one rectangle when it goes out of scope, cut to the
// clip area; a reading canvas reports nothing.
Canvas::~Canvas() {
  if (reading_ || pixels_ == nullptr) return;
  const int x0 = std::max(tx0_, x0_), y0 = std::max(ty0_, y0_);
  const int x1 = std::min(tx1_, x1_), y1 = std::min(ty1_, y1_);
  if (x0 > x1 || y0 > y1) return;
  // Both ends are inclusive, hence the + 1: columns 10 to 19 are 10 wide.
  dos::pc().video().changed(page_, {x0, y0, x1 - x0 + 1, y1 - y0 + 1});
}

// Sorts and cuts the caller's ends in place; on false nothing of the span is visible and the ends
// must not be used.
bool Canvas::clipSpan(int y, int& x0, int& x1) const {
  if (x0 > x1) std::swap(x0, x1);
  if (y < y0_ || y > y1_) return false;
  x0 = std::max(x0, x0_);
  x1 = std::min(x1, x1_);
  return x0 <= x1;
}

void Canvas::span(int y, int x0, int x1, uint8_t colour) const {
  if (!clipSpan(y, x0, x1)) return;
  std::memset(row(y) + x0, colour, static_cast<size_t>(x1 - x0 + 1));
  touched(x0, y, x1, y);
}

void Canvas::fillSpan(int y, int x0, int x1) const {
  if (!clipSpan(y, x0, x1)) return;
  paintRow(row(y), x0, static_cast<size_t>(x1 - x0 + 1), fillRow(y));
  touched(x0, y, x1, y);
}

void Canvas::fillRect(int x0, int y0, int x1, int y1) const {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, x0_);
  x1 = std::min(x1, x1_);
  y0 = std::max(y0, y0_);
  y1 = std::min(y1, y1_);
  if (x0 > x1 || y0 > y1) return;
  // Noted before painting so that both ways out below are covered.
  touched(x0, y0, x1, y1);
  // The fill repeats every eight rows and is picked by page row, so row 13 takes entry 5 whatever
  // the rectangle's top.
  FillRow rows[8];
  bool sameColour = true;
  for (int r = 0; r < 8; ++r) {
    rows[r] = fillRow(r);
    sameColour = sameColour && rows[r].uniform >= 0 && rows[r].uniform == rows[0].uniform;
  }
  size_t n = static_cast<size_t>(x1 - x0 + 1);
  // Whole rows of one colour are one block of the page.
  if (sameColour && n == static_cast<size_t>(width_)) {
    // After clipping, n can equal the page width only when x0 is 0, so the block starts at the
    // row's first pixel.
    std::memset(row(y0), rows[0].uniform, n * (y1 - y0 + 1));
    return;
  }
  for (int y = y0; y <= y1; ++y) paintRow(row(y), x0, n, rows[y & 7]);
}

}  // namespace bgi::detail
