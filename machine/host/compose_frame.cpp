#include "machine/host/compose_frame.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define COMPOSE_HAS_SSSE3 1
#endif

namespace machine::host {
namespace {

// A page colour under one cursor pixel: the screen mask ANDed, the cursor mask XORed (white is 15).
uint8_t underCursor(uint8_t colour, uint8_t colourMask, bool screenBit, bool cursorBit) {
  colour = uint8_t(colour & (screenBit ? colourMask : 0));
  return cursorBit ? uint8_t(colour ^ 15) : colour;
}

void convertRowPlain(const uint8_t* src, uint32_t* out, int n, const ColourTable& colours) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    out[i] = colours.word[src[i]];
    out[i + 1] = colours.word[src[i + 1]];
    out[i + 2] = colours.word[src[i + 2]];
    out[i + 3] = colours.word[src[i + 3]];
  }
  for (; i < n; ++i) out[i] = colours.word[src[i]];
}

// The first sixteen pixel words split into their bytes: byte b of word c is planes[b][c].
struct BytePlanes {
  alignas(16) uint8_t planes[4][16];
  explicit BytePlanes(const ColourTable& colours) {
    for (int c = 0; c < 16; ++c) {
      for (int b = 0; b < 4; ++b) planes[b][c] = uint8_t(colours.word[c] >> (8 * b));
    }
  }
};

#ifdef COMPOSE_HAS_SSSE3
// Sixteen colours fit a byte shuffle: each byte of the pixel word is looked up for sixteen pixels
// at once, and the four byte planes are interleaved into words.
__attribute__((target("ssse3"))) void convertRow16(const uint8_t* src, uint32_t* out, int n,
                                                   const BytePlanes& bytes, const ColourTable& colours) {
  const __m128i p0 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.planes[0]));
  const __m128i p1 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.planes[1]));
  const __m128i p2 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.planes[2]));
  const __m128i p3 = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.planes[3]));
  const __m128i low = _mm_set1_epi8(0x0F);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i index = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), low);
    const __m128i b0 = _mm_shuffle_epi8(p0, index), b1 = _mm_shuffle_epi8(p1, index);
    const __m128i b2 = _mm_shuffle_epi8(p2, index), b3 = _mm_shuffle_epi8(p3, index);
    const __m128i lo01 = _mm_unpacklo_epi8(b0, b1), hi01 = _mm_unpackhi_epi8(b0, b1);
    const __m128i lo23 = _mm_unpacklo_epi8(b2, b3), hi23 = _mm_unpackhi_epi8(b2, b3);
    __m128i* o = reinterpret_cast<__m128i*>(out + i);
    _mm_storeu_si128(o, _mm_unpacklo_epi16(lo01, lo23));
    _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(lo01, lo23));
    _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(hi01, hi23));
    _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(hi01, hi23));
  }
  convertRowPlain(src + i, out + i, n - i, colours);
}

bool hasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#endif

// Colour numbers to pixel words for runs of rows, by byte shuffle where that serves.
class RowConverter {
 public:
  RowConverter(const ColourTable& colours, uint8_t mask) : colours_(colours), bytes_(colours) {
#ifdef COMPOSE_HAS_SSSE3
    shuffle_ = mask == 0x0F && hasSsse3();
#else
    (void)mask;
#endif
  }
  void convert(const uint8_t* src, uint32_t* out, int n) const {
#ifdef COMPOSE_HAS_SSSE3
    if (shuffle_ && n >= 16) {
      convertRow16(src, out, n, bytes_, colours_);
      return;
    }
#endif
    convertRowPlain(src, out, n, colours_);
  }

 private:
  const ColourTable& colours_;
  BytePlanes bytes_;
#ifdef COMPOSE_HAS_SSSE3
  bool shuffle_ = false;
#endif
};

Rect cursorSquare(const CursorImage& cursor) {
  if (!cursor.visible) return {};
  return {cursor.x - cursor.hotX, cursor.y - cursor.hotY, 16, 16};
}

}  // namespace

ColourTable argbColours(const Frame& frame) {
  ColourTable t;
  for (int i = 0; i < 256; ++i) {
    if (frame.palette == nullptr) {
      t.word[i] = 0xFF000000u;
      continue;
    }
    const Rgb8& c = frame.palette[i & frame.colourMask];
    t.word[i] = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
  }
  return t;
}

void composeArea(const Frame& frame, const ColourTable& colours, const Rect& area, uint32_t* out,
                 size_t stride) {
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return;
  const Rect r = intersect(area, {0, 0, frame.width, frame.height});
  if (r.width <= 0 || r.height <= 0) return;
  const uint8_t mask = frame.colourMask;
  const uint8_t* src = frame.pixels;
  const size_t width = size_t(frame.width);
  const RowConverter rows(colours, mask);
  for (int y = r.y; y < r.y + r.height; ++y)
    rows.convert(src + size_t(y) * width + r.x, out + size_t(y) * stride + r.x, r.width);

  const CursorImage& cursor = frame.cursor;
  if (!cursor.visible) return;
  const int left = cursor.x - cursor.hotX, top = cursor.y - cursor.hotY;
  const Rect covered = intersect(r, {left, top, 16, 16});
  for (int y = covered.y; y < covered.y + covered.height; ++y) {
    const uint16_t screenBits = cursor.screenMask[y - top], cursorBits = cursor.cursorMask[y - top];
    for (int x = covered.x; x < covered.x + covered.width; ++x) {
      const uint16_t bit = uint16_t(0x8000u >> (x - left));
      const uint8_t colour = src[size_t(y) * width + size_t(x)];
      out[size_t(y) * stride + size_t(x)] =
          colours.word[underCursor(colour, mask, screenBits & bit, cursorBits & bit)];
    }
  }
}

void composeFrame(const Frame& frame, uint32_t* out) {
  composeArea(frame, argbColours(frame), {0, 0, frame.width, frame.height}, out, size_t(frame.width));
}

bool partsToRedraw(const Frame& frame, const CursorImage& shown, std::vector<Rect>* parts) {
  parts->clear();
  if (frame.changed.all()) return false;
  for (int i = 0; i < frame.changed.count(); ++i) parts->push_back(frame.changed[i]);
  if (!sameCursor(frame.cursor, shown)) {
    parts->push_back(cursorSquare(shown));
    parts->push_back(cursorSquare(frame.cursor));
  }
  int64_t area = 0;
  for (const Rect& r : *parts) {
    const Rect in = intersect(r, {0, 0, frame.width, frame.height});
    if (in.width > 0 && in.height > 0) area += int64_t(in.width) * in.height;
  }
  return area * 2 <= int64_t(frame.width) * frame.height;
}

int seenColour(const Frame& frame, int x, int y) {
  if (frame.pixels == nullptr || x < 0 || y < 0 || x >= frame.width || y >= frame.height) return -1;
  const uint8_t colour = frame.pixels[size_t(y) * size_t(frame.width) + size_t(x)];
  const CursorImage& cursor = frame.cursor;
  const int col = x - (cursor.x - cursor.hotX), row = y - (cursor.y - cursor.hotY);
  if (!cursor.visible || col < 0 || col >= 16 || row < 0 || row >= 16) return colour & frame.colourMask;
  const uint16_t bit = uint16_t(0x8000u >> col);
  return underCursor(colour, frame.colourMask, cursor.screenMask[row] & bit, cursor.cursorMask[row] & bit);
}

}  // namespace machine::host
