// SPDX-License-Identifier: MIT
// Filled rectangles and polygons.
#include <algorithm>
#include <cmath>
#include <vector>

#include "machine/graphics/canvas.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"
#include "machine/graphics/pen.h"

namespace bgi {

using detail::coord;

void bar(int left, int top, int right, int bottom) {
  detail::Canvas c;
  if (!c.ok()) return;
  int ox = c.originX(), oy = c.originY();
  // The corners may come in either order, since fillRect sorts them and cuts them to the clip
  // area.
  c.fillRect(coord(left) + ox, coord(top) + oy, coord(right) + ox, coord(bottom) + oy);
}

void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
  detail::Canvas c;
  if (!c.ok()) return;
  int ox = c.originX(), oy = c.originY();
  int l = coord(left) + ox, t = coord(top) + oy, r = coord(right) + ox, b = coord(bottom) + oy;
  // fillRect would sort its own copies, but the receding lines below need r to be the right edge
  // and t the top.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  int d = coord(depth);
  c.fillRect(l, t, r, b);
  detail::Pen pen = detail::currentPen(c, false);
  detail::drawRectangle(c, pen, l, t, r, b);
  if (d == 0) return;
  // The right side, and the top when asked for, drawn receding up and to the right.
  detail::drawLine(c, pen, r, b, r + d, b - d);
  // With r = 100, t = 20, b = 80 and d = 10, the side runs from (100, 80) to (110, 70), then up to
  // (110, 10).
  detail::drawLine(c, pen, r + d, b - d, r + d, t - d);
  if (topflag) {
    detail::drawLine(c, pen, r, t, r + d, t - d);
    detail::drawLine(c, pen, l, t, l + d, t - d);
    detail::drawLine(c, pen, l + d, t - d, r + d, t - d);
  }
}

void fillpoly(int numpoints, const int* polypoints) {
  detail::Canvas c;
  if (!c.ok() || numpoints <= 0 || polypoints == nullptr) return;
  std::vector<int> xs(numpoints), ys(numpoints);
  int minY = 1 << 30, maxY = -(1 << 30);
  for (int i = 0; i < numpoints; ++i) {
    xs[i] = coord(polypoints[2 * i]) + c.originX();
    ys[i] = coord(polypoints[2 * i + 1]) + c.originY();
    minY = std::min(minY, ys[i]);
    maxY = std::max(maxY, ys[i]);
  }
  // Even-odd scanline fill through the row centres, then the outline over the edge pixels.
  std::vector<double> cross;
  // Rows outside the canvas's clip area are skipped before any crossing is worked out.
  for (int y = std::max(minY, c.top()); y <= std::min(maxY, c.bottom()); ++y) {
    cross.clear();
    for (int i = 0; i < numpoints; ++i) {
      int j = (i + 1) % numpoints;
      int y0 = ys[i], y1 = ys[j];
      // An edge owns its upper end but not its lower one, so a corner where the outline passes on
      // downwards counts once and the crossings stay paired. Leaving out level edges also avoids a
      // division by zero below.
      if (y0 == y1 || y < std::min(y0, y1) || y >= std::max(y0, y1)) continue;
      // An edge from (10, 0) to (20, 4) crosses row 1 at 12.5.
      cross.push_back(xs[i] + double(y - y0) * (xs[j] - xs[i]) / (y1 - y0));
    }
    std::sort(cross.begin(), cross.end());
    for (size_t k = 0; k + 1 < cross.size(); k += 2) {
      // Only whole columns between the crossings are filled: 12.5 and 17.2 give 13 to 17.
      // Crossings at 12.5 and 12.8 give 13 and 12, which must be dropped here because fillSpan
      // would swap them and paint both.
      int a = static_cast<int>(std::ceil(cross[k])), b = static_cast<int>(std::floor(cross[k + 1]));
      if (a <= b) c.fillSpan(y, a, b);
    }
  }
  detail::drawPolyline(c, detail::currentPen(c, false), numpoints, polypoints, true);
}

}  // namespace bgi
