// SPDX-License-Identifier: MIT
// Pixels, the current position, lines, rectangles and polylines.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "machine/dos/pc.h"
#include "machine/graphics/canvas.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"
#include "machine/graphics/pen.h"

namespace bgi {
namespace detail {

// Draws outlines and single pixels on the page and keeps the current position. A public drawing
// call makes a Canvas, gives up if it is not ok, and passes page coordinates to the detail
// routines; drawPolyline instead adds the viewport origin itself. Sloping and straight lines go
// through traceLine, rectangles through hrun and vrun. The current position stays
// viewport-relative in the shared state, and only the move and lineto families change it.
Pen currentPen(const Canvas& canvas, bool honourWriteMode) {
  return Pen{static_cast<uint8_t>(state.color & canvas.mask()), state.linePattern,
             state.thickness == THICK_WIDTH, honourWriteMode && state.writeMode == XOR_PUT};
}

namespace {

bool patternBit(uint16_t pattern, int i) {
  // Masking with 15 wraps the phase, also below zero: 0 tests bit 15, 17 tests bit 14 and -1 tests
  // bit 0.
  return (pattern >> (15 - (i & 15))) & 1;
}

void put(const Canvas& c, const Pen& pen, int x, int y) {
  if (pen.xorMode)
    c.plotXor(x, y, pen.colour);
  else
    c.plot(x, y, pen.colour);
}

// A horizontal run of the outline with its pattern phase counted from `phaseX`.
void hrun(const Canvas& c, const Pen& pen, int y, int x0, int x1, int phaseX) {
  // Only a solid run that overwrites can go out as one span; the rest must decide pixel by pixel.
  if (pen.pattern == 0xFFFF && !pen.xorMode) {
    c.span(y, x0, x1, pen.colour);
    return;
  }
  // Clipping shortens the loop but not the phase, so a partly hidden run keeps its dashes in
  // place.
  for (int x = std::max(x0, c.left()); x <= std::min(x1, c.right()); ++x)
    if (patternBit(pen.pattern, x - phaseX)) put(c, pen, x, y);
}

void vrun(const Canvas& c, const Pen& pen, int x, int y0, int y1, int phaseY) {
  for (int y = std::max(y0, c.top()); y <= std::min(y1, c.bottom()); ++y)
    if (patternBit(pen.pattern, y - phaseY)) put(c, pen, x, y);
}

}  // namespace

// Calls f(x, y) for each pixel of the line the pen sets, in order from (x1, y1).
template <typename F>
void traceLine(const Pen& pen, int x1, int y1, int x2, int y2, F f) {
  // Integer error stepping: the longer axis advances every pass, the other when err drops below 0.
  // From (0,0) to (4,2), err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1), (4,2).
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  bool xMajor = dx >= dy;
  int steps = xMajor ? dx : dy;
  int err = steps / 2;
  int x = x1, y = y1;
  // With `<=` the end point is included, and a line of zero length still makes one pass.
  for (int i = 0; i <= steps; ++i) {
    if (patternBit(pen.pattern, i)) {
      f(x, y);
      // The extra pixels lie across the longer axis, which moves every pass, so one line never
      // hits a pixel twice and XOR stays correct.
      if (pen.thick) {
        if (xMajor) {
          f(x, y - 1);
          f(x, y + 1);
        } else {
          f(x - 1, y);
          f(x + 1, y);
        }
      }
    }
    if (xMajor) {
      x += sx;
      err -= dy;
      if (err < 0) {
        y += sy;
        err += dx;
      }
    } else {
      y += sy;
      err -= dx;
      if (err < 0) {
        x += sx;
        err += dy;
      }
    }
  }
}

void drawLine(const Canvas& c, const Pen& pen, int x1, int y1, int x2, int y2) {
  const int t = pen.thick ? 1 : 0;
  // The marked area is the bounding box, widened by the pen's extra pixel on each side.
  c.touched(std::min(x1, x2) - t, std::min(y1, y2) - t, std::max(x1, x2) + t, std::max(y1, y2) + t);
  traceLine(pen, x1, y1, x2, y2, [&](int x, int y) { put(c, pen, x, y); });
}

void drawRectangle(const Canvas& c, const Pen& pen, int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Horizontal bands cover the corners; vertical bands fill in between. Overlapping bands of a
  // small rectangle merge, so no pixel is drawn twice (which XOR would undo).
  int w = pen.thick ? 1 : 0;
  c.touched(left - w, top - w, right + w, bottom + w);
  // Thick, with top 10 and bottom 13, the bands are rows 9-11 and 12-14. Nothing is left between
  // them, so the test below fills rows 9-14 in a single pass.
  int topEnd = top + w, bottomStart = bottom - w;
  int x0 = left - w, x1 = right + w;
  if (bottomStart <= topEnd + 1) {
    for (int y = top - w; y <= bottom + w; ++y) hrun(c, pen, y, x0, x1, left);
    return;
  }
  // The phase counts from `left`, so a thick band's first pixel, one to the left, has phase -1.
  for (int y = top - w; y <= topEnd; ++y) hrun(c, pen, y, x0, x1, left);
  for (int y = bottomStart; y <= bottom + w; ++y) hrun(c, pen, y, x0, x1, left);
  int leftEnd = left + w, rightStart = right - w;
  // The same merge for narrow rectangles: thick, with left 10 and right 11, columns 9-12 are each
  // drawn once.
  if (rightStart <= leftEnd + 1) {
    for (int x = x0; x <= x1; ++x) vrun(c, pen, x, topEnd + 1, bottomStart - 1, top);
    return;
  }
  for (int x = x0; x <= leftEnd; ++x) vrun(c, pen, x, topEnd + 1, bottomStart - 1, top);
  for (int x = rightStart; x <= x1; ++x) vrun(c, pen, x, topEnd + 1, bottomStart - 1, top);
}

void drawPolyline(const Canvas& c, const Pen& pen, int numpoints, const int* points, bool close) {
  if (numpoints <= 0 || points == nullptr) return;
  auto px = [&](int i) { return coord(points[2 * i]) + c.originX(); };
  auto py = [&](int i) { return coord(points[2 * i + 1]) + c.originY(); };
  // An open outline of one point has no segments, so the point is drawn as a line of zero length.
  if (numpoints == 1) {
    drawLine(c, pen, px(0), py(0), px(0), py(0));
    return;
  }
  int segments = close ? numpoints : numpoints - 1;
  if (!pen.xorMode) {
    for (int s = 0; s < segments; ++s) {
      // The remainder takes the closing segment from the last point back to point 0.
      int b = (s + 1) % numpoints;
      drawLine(c, pen, px(s), py(s), px(b), py(b));
    }
    return;
  }
  // Segments share vertices and, at sharp corners, pixels next to them: invert each pixel of the
  // whole outline once.
  std::vector<size_t> pixels;
  for (int s = 0; s < segments; ++s) {
    int b = (s + 1) % numpoints;
    traceLine(pen, px(s), py(s), px(b), py(b), [&](int x, int y) {
      // This test must come before the offset is computed: an x outside the page would give the
      // offset of a pixel in another row.
      if (!c.inside(x, y)) return;
      pixels.push_back(static_cast<size_t>(y) * c.width() + x);
      c.touched(x, y, x, y);
    });
  }
  // unique removes only neighbouring duplicates, so the offsets have to be sorted first.
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  // The offsets count from row 0 and rely on rows lying c.width() bytes apart.
  uint8_t* base = c.row(0);
  for (size_t p : pixels) base[p] ^= pen.colour;
}

}  // namespace detail

using detail::coord;
using detail::state;

void putpixel(int x, int y, int color) {
  detail::Canvas c;
  if (!c.ok()) return;
  const int px = coord(x) + c.originX(), py = coord(y) + c.originY();
  // The write mode is not consulted, so the pixel is overwritten even under XOR_PUT.
  c.plot(px, py, static_cast<uint8_t>(color & c.mask()));
  c.touched(px, py, px, py);
}

unsigned getpixel(int x, int y) {
  dos::VideoMemory& vm = dos::pc().video();
  if (!state.graphicsOn || !vm.graphicsMode()) return 0;
  int px = coord(x) + state.viewport.left, py = coord(y) + state.viewport.top;
  // The limits are those of the page, not the viewport, so pixels outside the viewport can be read
  // too.
  if (px < 0 || py < 0 || px >= vm.width() || py >= vm.height()) return 0;
  return vm.page(vm.activePage)[static_cast<size_t>(py) * vm.width() + px];
}

void moveto(int x, int y) {
  state.cpx = coord(x);
  state.cpy = coord(y);
}

void moverel(int dx, int dy) {
  moveto(state.cpx + coord(dx), state.cpy + coord(dy));
}

int getx() {
  return state.cpx;
}
int gety() {
  return state.cpy;
}

void line(int x1, int y1, int x2, int y2) {
  detail::Canvas c;
  if (!c.ok()) return;
  int ox = c.originX(), oy = c.originY();
  detail::drawLine(c, detail::currentPen(c, true), coord(x1) + ox, coord(y1) + oy, coord(x2) + ox,
                   coord(y2) + oy);
}

void lineto(int x, int y) {
  // The old position must be saved before moveto replaces it. The position moves even when line
  // draws nothing.
  int x0 = state.cpx, y0 = state.cpy;
  moveto(x, y);
  line(x0, y0, state.cpx, state.cpy);
}

void linerel(int dx, int dy) {
  lineto(state.cpx + coord(dx), state.cpy + coord(dy));
}

void rectangle(int left, int top, int right, int bottom) {
  detail::Canvas c;
  if (!c.ok()) return;
  int ox = c.originX(), oy = c.originY();
  detail::drawRectangle(c, detail::currentPen(c, true), coord(left) + ox, coord(top) + oy, coord(right) + ox,
                        coord(bottom) + oy);
}

void drawpoly(int numpoints, const int* polypoints) {
  detail::Canvas c;
  if (!c.ok()) return;
  detail::drawPolyline(c, detail::currentPen(c, true), numpoints, polypoints, false);
}

}  // namespace bgi
