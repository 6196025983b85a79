// SPDX-License-Identifier: MIT
// Image buffers, laid out as image_buffer.h describes; their length is exactly what imagesize gives.
// As on the 16-bit original, a buffer is at most 0xFFFF bytes: rows that would lie beyond are
// neither written nor drawn.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "machine/dos/pc.h"
#include "machine/graphics/canvas.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"
#include "machine/graphics/image_buffer.h"
#include "machine/graphics/pixel_rows.h"

namespace bgi {

using detail::coord;
using detail::state;

namespace {

constexpr size_t kHeader = kImageHeaderBytes;

// Largest buffer a 16-bit size can describe; nothing is read or written beyond it.
constexpr size_t kMaxBuffer = 0xFFFF;

// Rows of the image that lie within kMaxBuffer bytes.
int rowsWithinLimit(size_t stride, int height) {
  if (stride == 0) return height;
  return static_cast<int>(std::min<size_t>(height, (kMaxBuffer - kHeader - 2) / stride));
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
  int bpp = dos::pc().video().bitsPerPixel();
  if (!state.graphicsOn || bpp == 0) {
    state.error = grNoInitGraph;
    return 0;
  }
  long width = std::labs(long(coord(right)) - coord(left)) + 1;
  long height = std::labs(long(coord(bottom)) - coord(top)) + 1;
  long size = 6 + static_cast<long>(imageRowBytes(int(width), bpp)) * height;
  return size >= 0xFFFF ? 0xFFFFu : unsigned(size);
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
  detail::Canvas c(true);
  if (!c.ok() || bitmap == nullptr) return;
  int l = coord(left), t = coord(top), r = coord(right), b = coord(bottom);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  int width = r - l + 1, height = b - t + 1;
  int bpp = dos::pc().video().bitsPerPixel();
  size_t stride = imageRowBytes(width, bpp);
  auto* out = static_cast<uint8_t*>(bitmap);
  out[0] = uint8_t(width - 1);
  out[1] = uint8_t((width - 1) >> 8);
  out[2] = uint8_t(height - 1);
  out[3] = uint8_t((height - 1) >> 8);
  uint8_t* pixels = out + kHeader;
  int rows = rowsWithinLimit(stride, height);
  int px0 = l + c.originX(), py0 = t + c.originY();
  int x0 = std::max(px0, c.left()), x1 = std::min(px0 + width - 1, c.right());
  int y0 = std::max(py0, c.top()), y1 = std::min(py0 + rows - 1, c.bottom());
  bool whole = x0 == px0 && x1 == px0 + width - 1 && y0 == py0 && y1 == py0 + rows - 1;
  // Whatever lies outside the clip rectangle reads as 0, and so do the padding bytes. A rectangle
  // wholly inside only needs the ends of its rows cleared.
  // (The half-filled last byte of an odd 16-colour row counts as padding: its low nibble stays 0.)
  size_t used = bpp == 8 ? size_t(width) : size_t(width) / 2;
  if (whole) {
    for (int y = 0; y < rows; ++y) std::memset(pixels + y * stride + used, 0, stride - used);
    std::memset(pixels + stride * rows, 0, 2);
  } else {
    std::memset(pixels, 0, stride * rows + 2);
  }
  if (x0 > x1) return;
  for (int y = y0; y <= y1; ++y) {
    const uint8_t* src = c.row(y) + x0;
    uint8_t* dst = pixels + static_cast<size_t>(y - py0) * stride;
    if (bpp == 8)
      std::memcpy(dst + (x0 - px0), src, static_cast<size_t>(x1 - x0 + 1));
    else
      detail::packRow(src, x0 - px0, x1 - x0 + 1, dst);
  }
}

void putimage(int left, int top, const void* bitmap, int op) {
  detail::Canvas c;
  if (!c.ok() || bitmap == nullptr) return;
  const auto* in = static_cast<const uint8_t*>(bitmap);
  int width = (in[0] | (in[1] << 8)) + 1, height = (in[2] | (in[3] << 8)) + 1;
  int bpp = dos::pc().video().bitsPerPixel();
  size_t stride = imageRowBytes(width, bpp);
  const uint8_t* pixels = in + kHeader;
  uint8_t mask = c.mask();
  int px0 = coord(left) + c.originX(), py0 = coord(top) + c.originY();
  int x0 = std::max(px0, c.left()), x1 = std::min(px0 + width - 1, c.right());
  int y0 = std::max(py0, c.top()), y1 = std::min(py0 + rowsWithinLimit(stride, height) - 1, c.bottom());
  if (x0 > x1 || y0 > y1) return;
  c.touched(x0, y0, x1, y1);
  const int n = x1 - x0 + 1;
  for (int y = y0; y <= y1; ++y) {
    const uint8_t* src = pixels + static_cast<size_t>(y - py0) * stride;
    uint8_t* dst = c.row(y) + x0;
    if (bpp == 8) {
      detail::combineRow(dst, src + (x0 - px0), n, op, mask);
      continue;
    }
    if (op != XOR_PUT && op != OR_PUT && op != AND_PUT && op != NOT_PUT) {
      detail::unpackRow(src, x0 - px0, n, dst);
      continue;
    }
    // Sixteen-colour rows are unpacked a piece at a time, then drawn like 256-colour ones.
    uint8_t piece[512];
    for (int done = 0; done < n; done += int(sizeof piece)) {
      int k = std::min(n - done, int(sizeof piece));
      detail::unpackRow(src, x0 - px0 + done, k, piece);
      detail::combineRow(dst + done, piece, k, op, mask);
    }
  }
}

}  // namespace bgi
