// SPDX-License-Identifier: MIT
#include "machine/host/sdl/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace machine::host {
namespace {

// `count` picture positions enlarged `scale` times and sampled linearly onto `extent` window
// positions from `origin` (the enlargement's own size when it is not shrunk): each window position
// samples the enlargement at its centre.
PictureScaler::Axis makeAxis(int count, int scale, int origin, int extent) {
  PictureScaler::Axis axis;
  axis.origin = origin;
  axis.taps.resize(size_t(std::max(extent, 0)));
  const int64_t enlarged = int64_t(count) * std::max(scale, 1);
  for (int d = 0; d < extent; ++d) {
    // The halves line up pixel centres. With count 2, scale 2 and extent 3 the enlargement is 4
    // wide, and u is 0.17, 1.5 and 2.83: the taps become {0, 0}, {0, 128} and {1, 0}, so only the
    // middle window position mixes both pixels.
    const double u = (d + 0.5) * double(enlarged) / extent - 0.5;
    const int64_t t0 = std::clamp<int64_t>(int64_t(std::floor(u)), 0, enlarged - 1);
    const int64_t t1 = std::min<int64_t>(t0 + 1, enlarged - 1);
    PictureScaler::Tap tap{int(t0 / scale), 0};
    // Two enlarged positions inside one picture pixel need no blending. Before the first centre u
    // is negative and t0 was clamped, so its fraction would wrongly mix in the next pixel. At the
    // far end t1 equals t0, so a weight above 0 guarantees that first + 1 exists.
    if (t1 / scale != tap.first && u > 0) tap.weight = int(std::lround((u - std::floor(u)) * 256));
    // A fraction just under 1 can round to 256, which is the next pixel alone.
    if (tap.weight >= 256) tap = {tap.first + 1, 0};
    axis.taps[size_t(d)] = tap;
  }
  // Starting from an inverted range lets min and max narrow it; a position that no tap uses stays
  // empty. In the example above, pixel 0 gets 0 to 2 and pixel 1 gets 1 to 3, sharing the blended
  // position.
  axis.start.assign(size_t(count), extent);
  axis.end.assign(size_t(count), 0);
  for (int d = 0; d < extent; ++d) {
    const PictureScaler::Tap tap = axis.taps[size_t(d)];
    const int last = tap.weight > 0 ? tap.first + 1 : tap.first;
    for (int i = tap.first; i <= last; ++i) {
      axis.start[size_t(i)] = std::min(axis.start[size_t(i)], d);
      axis.end[size_t(i)] = std::max(axis.end[size_t(i)], d + 1);
    }
  }
  return axis;
}

// a and b mixed by weight / 256 towards b, each byte on its own.
inline uint32_t blend(uint32_t a, uint32_t b, int weight) {
  if (weight == 0) return a;
  const uint32_t w = uint32_t(weight), v = 256 - w;
  // Two bytes are mixed in one multiplication: each sum is at most 255 * 256, which fits the 16
  // bits between them. Bytes 0 and 200 at weight 64 give 12800 >> 8 = 50.
  const uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  // The other two bytes are shifted down first, so their products land back in place without a
  // final shift.
  const uint32_t ag = (((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

template <int kScale>
void repeatEach(const uint32_t* in, int n, uint32_t* out) {
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < kScale; ++k) out[i * kScale + k] = in[i];
}

// n words, each `scale` times; the usual scales have loops of their own, which the compiler unrolls.
void repeatRow(const uint32_t* in, int n, int scale, uint32_t* out) {
  switch (scale) {
    case 1:
      std::memcpy(out, in, size_t(n) * 4);
      return;
    case 2:
      repeatEach<2>(in, n, out);
      return;
    case 3:
      repeatEach<3>(in, n, out);
      return;
    case 4:
      repeatEach<4>(in, n, out);
      return;
    default:
      for (int i = 0; i < n; ++i)
        for (int k = 0; k < scale; ++k) *out++ = in[i];
  }
}

}  // namespace

void PictureScaler::setGeometry(int pictureWidth, int pictureHeight, const View& view) {
  width_ = pictureWidth;
  height_ = pictureHeight;
  view_ = view;
  // Empty axes make windowRect() return an empty rectangle, and scale() then draws nothing.
  if (width_ <= 0 || height_ <= 0) {
    columns_ = {};
    rows_ = {};
    return;
  }
  // At this width u equals d exactly, so every column weight is 0 and scale() can repeat pixels
  // without looking at the column taps.
  repeatColumns_ = view.picture.width == width_ * view.scaleX;
  columns_ = makeAxis(width_, view.scaleX, view.picture.x, view.picture.width);
  rows_ = makeAxis(height_, view.scaleY, view.picture.y, view.picture.height);
}

bool PictureScaler::sameGeometry(int pictureWidth, int pictureHeight, const View& view) const {
  return pictureWidth == width_ && pictureHeight == height_ && view.picture == view_.picture &&
         view.scaleX == view_.scaleX && view.scaleY == view_.scaleY && view.smooth == view_.smooth;
}

Rect PictureScaler::windowRect(const Rect& area) const {
  const Rect r = intersect(area, {0, 0, width_, height_});
  if (r.width <= 0 || r.height <= 0 || columns_.taps.empty() || rows_.taps.empty()) return {};
  const int x0 = columns_.start[size_t(r.x)], x1 = columns_.end[size_t(r.x + r.width - 1)];
  const int y0 = rows_.start[size_t(r.y)], y1 = rows_.end[size_t(r.y + r.height - 1)];
  if (x1 <= x0 || y1 <= y0) return {};
  return {columns_.origin + x0, rows_.origin + y0, x1 - x0, y1 - y0};
}

// Blended edge pixels also read the picture row or column just outside `area`, so the picture must
// be up to date there as well.
void PictureScaler::scale(const uint32_t* picture, size_t pictureStride, const Rect& area, uint8_t* window,
                          size_t windowPitch) const {
  const Rect shows = windowRect(area);
  if (shows.width <= 0 || shows.height <= 0) return;
  const Rect r = intersect(area, {0, 0, width_, height_});
  const int dx0 = shows.x - columns_.origin, dy0 = shows.y - rows_.origin;
  const size_t rowBytes = size_t(shows.width) * 4;
  const Tap* columnTaps = columns_.taps.data() + dx0;
  for (int dy = dy0; dy < dy0 + shows.height; ++dy) {
    uint8_t* outRow = window + size_t(rows_.origin + dy) * windowPitch + size_t(shows.x) * 4;
    const Tap rowTap = rows_.taps[size_t(dy)];
    // Only a row drawn by this call may be copied; what lies above the first one may be older.
    if (dy > dy0) {
      const Tap above = rows_.taps[size_t(dy - 1)];
      if (above.first == rowTap.first && above.weight == rowTap.weight) {
        std::memcpy(outRow, outRow - windowPitch, rowBytes);  // the same picture row again
        continue;
      }
    }
    uint32_t* out = reinterpret_cast<uint32_t*>(outRow);
    const uint32_t* top = picture + size_t(rowTap.first) * pictureStride;
    if (repeatColumns_ && rowTap.weight == 0) {
      // Columns at a whole-number scale: each picture pixel of the part is repeated scaleX times.
      repeatRow(top + r.x, r.width, view_.scaleX, out);
    } else if (repeatColumns_) {
      // Rows meeting: the two picture rows blended, then repeated.
      const uint32_t* bottom = top + pictureStride;
      // The scratch row keeps its memory between calls. It is shared state despite the const, so
      // calls on one scaler must not overlap.
      blendedRow_.resize(size_t(r.width));
      for (int i = 0; i < r.width; ++i)
        blendedRow_[size_t(i)] = blend(top[r.x + i], bottom[r.x + i], rowTap.weight);
      repeatRow(blendedRow_.data(), r.width, view_.scaleX, out);
    } else if (rowTap.weight == 0) {
      for (int i = 0; i < shows.width; ++i) {
        const Tap c = columnTaps[i];
        out[i] = c.weight == 0 ? top[c.first] : blend(top[c.first], top[c.first + 1], c.weight);
      }
    } else {
      const uint32_t* bottom = top + pictureStride;
      for (int i = 0; i < shows.width; ++i) {
        const Tap c = columnTaps[i];
        const uint32_t upper = c.weight == 0 ? top[c.first] : blend(top[c.first], top[c.first + 1], c.weight);
        const uint32_t lower =
            c.weight == 0 ? bottom[c.first] : blend(bottom[c.first], bottom[c.first + 1], c.weight);
        // Both rows are blended across first, then with each other, so a pixel where four picture
        // pixels meet takes from all four.
        out[i] = blend(upper, lower, rowTap.weight);
      }
    }
  }
}

}  // namespace machine::host
