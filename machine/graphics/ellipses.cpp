// Circles, arcs and ellipses, outlined and filled.
#include <algorithm>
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
// the top (0, ry) round to (rx, 0), by the midpoint method in exact integers.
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

bool onArc(const Arc& arc, int x, int y, int rx, int ry) {
  if (arc.full) return true;
  // The angle of the point on the unit circle the ellipse is stretched from.
  double a = std::atan2(double(y) * std::max(rx, 1), double(x) * std::max(ry, 1)) * 180.0 / kPi;
  if (a < 0) a += 360;
  double d = a - arc.start;
  if (d < 0) d += 360;
  return d <= arc.span + 1e-9;
}

void plotOutline(const detail::Canvas& c, uint8_t colour, bool thick, int x, int y) {
  c.plot(x, y, colour);
  if (thick) {
    c.plot(x - 1, y, colour);
    c.plot(x + 1, y, colour);
    c.plot(x, y - 1, colour);
    c.plot(x, y + 1, colour);
  }
}

// The outline of an ellipse or of an arc of it, in page coordinates, solid and in copy mode.
void outline(const detail::Canvas& c, int cx, int cy, int stangle, int endangle, int rx, int ry) {
  uint8_t colour = static_cast<uint8_t>(state.color & c.mask());
  bool thick = state.thickness == THICK_WIDTH;
  Arc arc = arcOf(stangle, endangle);
  quadrant(rx, ry, [&](int x, int y) {
    const int sx[4] = {x, -x, -x, x}, sy[4] = {y, y, -y, -y};
    for (int q = 0; q < 4; ++q)
      if (onArc(arc, sx[q], sy[q], rx, ry)) plotOutline(c, colour, thick, cx + sx[q], cy - sy[q]);
  });
  double s = stangle * kPi / 180.0, e = endangle * kPi / 180.0;
  int xs = cx + int(std::lround(rx * std::cos(s))), ys = cy - int(std::lround(ry * std::sin(s)));
  int xe = cx + int(std::lround(rx * std::cos(e))), ye = cy - int(std::lround(ry * std::sin(e)));
  state.arc = {cx - c.originX(), cy - c.originY(), xs - c.originX(),
               ys - c.originY(), xe - c.originX(), ye - c.originY()};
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
