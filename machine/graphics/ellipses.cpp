// SPDX-License-Identifier: MIT
// Circles, arcs and ellipses, outlined and filled.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "machine/graphics/canvas.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"
#include "machine/graphics/pen.h"

namespace bgi {

using detail::coord;
using detail::state;

namespace {

constexpr double kPi = 3.14159265358979323846;

int radius(int r) {
  return std::min(std::abs(coord(r)), 32767);
}

// Calls f(x, y) for the points of one quadrant of the ellipse, x and y >= 0 (y pointing up), from
// the top (0, ry) round to (rx, 0), by the midpoint method in exact integers. Each point comes once.
template <typename F>
void quadrant(int rx, int ry, F f) {
  if (rx == 0 || ry == 0) {
    for (int x = 0; x <= rx; ++x) f(x, 0);
    for (int y = 1; y <= ry; ++y) f(0, y);
    return;
  }
  const int64_t a2 = int64_t(rx) * rx, b2 = int64_t(ry) * ry;
  int64_t x = 0, y = ry;
  int64_t px = 0, py = 2 * a2 * y;
  // Decision values are kept four times larger to stay in integers.
  int64_t p = 4 * b2 - 4 * a2 * ry + a2;
  while (px < py) {
    f(int(x), int(y));
    ++x;
    px += 2 * b2;
    if (p < 0) {
      p += 4 * (b2 + px);
    } else {
      --y;
      py -= 2 * a2;
      p += 4 * (b2 + px - py);
    }
  }
  p = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    f(int(x), int(y));
    --y;
    py -= 2 * a2;
    if (p > 0) {
      p += 4 * (a2 - py);
    } else {
      ++x;
      px += 2 * b2;
      p += 4 * (a2 - py + px);
    }
  }
  // A flat ellipse (rx at least about 8 ry^2) leaves the first region on the last row before the
  // curve reaches its end: the row runs on to the extreme point.
  for (int64_t last = x; last < rx; ++last) f(int(last + 1), 0);
}

struct Arc {
  bool full;
  double start;  // degrees in [0, 360)
  double span;   // degrees counter-clockwise from start, < 360 unless full
};

Arc arcOf(int stangle, int endangle) {
  if (endangle - stangle >= 360) return {true, 0, 360};
  double s = std::fmod(double(stangle), 360.0), e = std::fmod(double(endangle), 360.0);
  if (s < 0) s += 360;
  if (e < 0) e += 360;
  double span = e >= s ? e - s : e + 360 - s;
  return {false, s, span};
}

// Where a point of the outline lies on the arc: degrees counter-clockwise from the arc's start, of
// the angle on the unit circle the ellipse is stretched from.
double angleFromStart(const Arc& arc, int x, int y, int rx, int ry) {
  double a = std::atan2(double(y) * std::max(rx, 1), double(x) * std::max(ry, 1)) * 180.0 / kPi;
  if (a < 0) a += 360;
  double d = a - arc.start;
  if (d < 0) d += 360;
  return d;
}

struct OutlinePoint {
  int x, y;      // page coordinates
  double along;  // angleFromStart
};

// Calls f(point) for the pixels of the outline that lie on the arc, each once. The angles are only
// worked out when `angles` is set or the arc is not the full outline.
template <typename F>
void forArcPoints(const Arc& arc, bool angles, int cx, int cy, int rx, int ry, F f) {
  angles = angles || !arc.full;
  quadrant(rx, ry, [&](int x, int y) {
    const int sx[4] = {x, -x, -x, x}, sy[4] = {y, y, -y, -y};
    for (int q = 0; q < 4; ++q) {
      // Points on an axis have only two mirror images.
      if ((x == 0 && (q == 1 || q == 2)) || (y == 0 && (q == 2 || q == 3))) continue;
      double along = angles ? angleFromStart(arc, sx[q], sy[q], rx, ry) : 0;
      if (arc.full || along <= arc.span + 1e-9) f(OutlinePoint{cx + sx[q], cy - sy[q], along});
    }
  });
}

// The outline pixel nearest to a target point; the target itself while none has been offered.
struct Nearest {
  int x, y;
  int64_t distance = INT64_MAX;
  Nearest(int tx, int ty) : x(tx), y(ty), tx_(tx), ty_(ty) {}
  void offer(int px, int py) {
    int64_t d = int64_t(px - tx_) * (px - tx_) + int64_t(py - ty_) * (py - ty_);
    if (d < distance) {
      distance = d;
      x = px;
      y = py;
    }
  }

 private:
  int tx_, ty_;
};

void plotOutline(const detail::Canvas& c, uint8_t colour, bool thick, int x, int y) {
  c.plot(x, y, colour);
  if (thick) {
    c.plot(x - 1, y, colour);
    c.plot(x + 1, y, colour);
    c.plot(x, y - 1, colour);
    c.plot(x, y + 1, colour);
  }
}

// The outline of an ellipse or of an arc of it, in page coordinates, in the line style and width
// (the pattern counted from the arc's start) and in copy mode. The end points getarccoords reports
// are the outline's pixels nearest to the ends, so a solid arc draws them.
void outline(const detail::Canvas& c, int cx, int cy, int stangle, int endangle, int rx, int ry) {
  const detail::Pen pen = detail::currentPen(c, false);
  const bool solid = pen.pattern == 0xFFFF;
  c.touched(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1);  // a thick outline reaches one further
  Arc arc = arcOf(stangle, endangle);
  double s = stangle * kPi / 180.0, e = endangle * kPi / 180.0;
  Nearest start(cx + int(std::lround(rx * std::cos(s))), cy - int(std::lround(ry * std::sin(s))));
  Nearest end(cx + int(std::lround(rx * std::cos(e))), cy - int(std::lround(ry * std::sin(e))));
  // A solid outline is drawn as it comes; a patterned one in order along the arc.
  std::vector<OutlinePoint> points;
  forArcPoints(arc, !solid, cx, cy, rx, ry, [&](const OutlinePoint& p) {
    start.offer(p.x, p.y);
    end.offer(p.x, p.y);
    if (solid)
      plotOutline(c, pen.colour, pen.thick, p.x, p.y);
    else
      points.push_back(p);
  });
  std::stable_sort(points.begin(), points.end(),
                   [](const OutlinePoint& a, const OutlinePoint& b) { return a.along < b.along; });
  if (start.distance == INT64_MAX) {
    // An arc too short to cover a pixel of the outline: its end points stand for it.
    points.push_back({start.x, start.y, 0});
    if (end.x != start.x || end.y != start.y) points.push_back({end.x, end.y, arc.span});
  }
  for (size_t i = 0; i < points.size(); ++i)
    if ((pen.pattern >> (15 - (i & 15))) & 1) plotOutline(c, pen.colour, pen.thick, points[i].x, points[i].y);
  state.arc = {cx - c.originX(),      cy - c.originY(),    start.x - c.originX(),
               start.y - c.originY(), end.x - c.originX(), end.y - c.originY()};
}

}  // namespace

void circle(int x, int y, int r) {
  ellipse(x, y, 0, 360, r, r);
}

void arc(int x, int y, int stangle, int endangle, int r) {
  ellipse(x, y, stangle, endangle, r, r);
}

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  detail::Canvas c;
  if (!c.ok()) return;
  outline(c, coord(x) + c.originX(), coord(y) + c.originY(), coord(stangle), coord(endangle), radius(xradius),
          radius(yradius));
}

void fillellipse(int x, int y, int xradius, int yradius) {
  detail::Canvas c;
  if (!c.ok()) return;
  int cx = coord(x) + c.originX(), cy = coord(y) + c.originY();
  int rx = radius(xradius), ry = radius(yradius);
  // The widest outline pixel of each row bounds the inside; the outline is then drawn over it.
  std::vector<int> halfWidth(static_cast<size_t>(ry) + 1, 0);
  quadrant(rx, ry, [&](int px, int py) { halfWidth[py] = std::max(halfWidth[py], px); });
  for (int dy = 0; dy <= ry; ++dy) {
    c.fillSpan(cy - dy, cx - halfWidth[dy], cx + halfWidth[dy]);
    if (dy != 0) c.fillSpan(cy + dy, cx - halfWidth[dy], cx + halfWidth[dy]);
  }
  outline(c, cx, cy, 0, 360, rx, ry);
}

void getarccoords(arccoordstype* arccoords) {
  if (arccoords != nullptr) *arccoords = state.arc;
}

}  // namespace bgi
