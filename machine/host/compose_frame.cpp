// SPDX-License-Identifier: MIT
#include "machine/host/compose_frame.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "machine/host/vector_instructions.h"

#ifdef MACHINE_X86_VECTORS
#define COMPOSE_HAS_SSSE3 1
#define COMPOSE_HAS_VBMI 1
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

#ifdef COMPOSE_HAS_VBMI
MACHINE_AVX512_BEGIN
#define COMPOSE_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// All 256 pixel words split into their bytes, for byte lookups of 64 pixels at once: byte b of word
// c is planes[b][c].
struct WideBytePlanes {
  alignas(64) uint8_t planes[4][256];
  bool sameTopByte;  // every colour has the same alpha byte, which then needs no lookup
};

// Byte positions within 64 bytes: from 16 words to their 16 first bytes, then their second bytes...
constexpr std::array<uint8_t, 64> kBytesByPlane = [] {
  std::array<uint8_t, 64> a{};
  for (int b = 0; b < 4; ++b)
    for (int w = 0; w < 16; ++w) a[size_t(16 * b + w)] = uint8_t(4 * w + b);
  return a;
}();

// Pixel positions within 64 pixels, ordered so that interleaving the four looked-up byte planes
// lane by lane (as the unpack instructions do) yields the pixel words in order: the pixel at
// 16j+4k+i sits at 16k+4j+i.
constexpr std::array<uint8_t, 64> kLaneOrder = [] {
  std::array<uint8_t, 64> a{};
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) a[size_t(16 * k + 4 * j + i)] = uint8_t(16 * j + 4 * k + i);
  return a;
}();

COMPOSE_VBMI void splitWords(const ColourTable& colours, WideBytePlanes* out) {
  const __m512i byPlane = _mm512_loadu_si512(kBytesByPlane.data());
  for (int group = 0; group < 4; ++group) {
    // Four runs of 16 words, each regrouped into four 16-byte lanes, one per byte plane; then the
    // lanes are transposed so that each register holds one plane for all 64 words.
    __m512i c[4];
    for (int j = 0; j < 4; ++j)
      c[j] = _mm512_permutexvar_epi8(byPlane, _mm512_loadu_si512(colours.word + 64 * group + 16 * j));
    const __m512i t0 = _mm512_shuffle_i64x2(c[0], c[1], 0x44), t1 = _mm512_shuffle_i64x2(c[0], c[1], 0xEE);
    const __m512i t2 = _mm512_shuffle_i64x2(c[2], c[3], 0x44), t3 = _mm512_shuffle_i64x2(c[2], c[3], 0xEE);
    _mm512_store_si512(out->planes[0] + 64 * group, _mm512_shuffle_i64x2(t0, t2, 0x88));
    _mm512_store_si512(out->planes[1] + 64 * group, _mm512_shuffle_i64x2(t0, t2, 0xDD));
    _mm512_store_si512(out->planes[2] + 64 * group, _mm512_shuffle_i64x2(t1, t3, 0x88));
    _mm512_store_si512(out->planes[3] + 64 * group, _mm512_shuffle_i64x2(t1, t3, 0xDD));
  }
  const __m512i first = _mm512_set1_epi8(char(out->planes[3][0]));
  __mmask64 differ = 0;
  for (int q = 0; q < 4; ++q)
    differ |= _mm512_cmpneq_epi8_mask(_mm512_load_si512(out->planes[3] + 64 * q), first);
  out->sameTopByte = differ == 0;
}

// Colours 64q to 64q+63 of byte plane b.
COMPOSE_VBMI inline __m512i quarter(const WideBytePlanes& bytes, int b, int q) {
  return _mm512_load_si512(bytes.planes[b] + 64 * q);
}

// One byte of the pixel word for 64 colour numbers, from its 256-byte plane held in four registers:
// two 128-byte lookups, chosen by the number's top bit.
COMPOSE_VBMI inline __m512i lookUp(__m512i index, __mmask64 high, __m512i t0, __m512i t1, __m512i t2,
                                   __m512i t3) {
  return _mm512_mask_blend_epi8(high, _mm512_permutex2var_epi8(t0, index, t1),
                                _mm512_permutex2var_epi8(t2, index, t3));
}

// Any colour number: each byte of the pixel word is looked up for 64 pixels at once, and the four
// bytes are interleaved into words. The top byte, when every colour has the same one (the alpha
// byte), is not looked up. The last, shorter run is loaded and stored under a mask.
template <bool kSameTopByte>
COMPOSE_VBMI void convertRow256(const uint8_t* src, uint32_t* out, int n, const WideBytePlanes& bytes) {
  const __m512i a0 = quarter(bytes, 0, 0), a1 = quarter(bytes, 0, 1), a2 = quarter(bytes, 0, 2),
                a3 = quarter(bytes, 0, 3);
  const __m512i b0 = quarter(bytes, 1, 0), b1 = quarter(bytes, 1, 1), b2 = quarter(bytes, 1, 2),
                b3 = quarter(bytes, 1, 3);
  const __m512i c0 = quarter(bytes, 2, 0), c1 = quarter(bytes, 2, 1), c2 = quarter(bytes, 2, 2),
                c3 = quarter(bytes, 2, 3);
  const __m512i d0 = quarter(bytes, 3, 0), d1 = quarter(bytes, 3, 1), d2 = quarter(bytes, 3, 2),
                d3 = quarter(bytes, 3, 3);
  const __m512i order = _mm512_loadu_si512(kLaneOrder.data());
  for (int i = 0; i < n; i += 64) {
    const int left = n - i;
    const __mmask64 valid = left >= 64 ? ~__mmask64(0) : (__mmask64(1) << left) - 1;
    const __m512i index = _mm512_permutexvar_epi8(order, _mm512_maskz_loadu_epi8(valid, src + i));
    const __mmask64 high = _mm512_movepi8_mask(index);
    const __m512i p0 = lookUp(index, high, a0, a1, a2, a3), p1 = lookUp(index, high, b0, b1, b2, b3);
    const __m512i p2 = lookUp(index, high, c0, c1, c2, c3);
    const __m512i p3 = kSameTopByte ? d0 : lookUp(index, high, d0, d1, d2, d3);
    const __m512i lo01 = _mm512_unpacklo_epi8(p0, p1), hi01 = _mm512_unpackhi_epi8(p0, p1);
    const __m512i lo23 = _mm512_unpacklo_epi8(p2, p3), hi23 = _mm512_unpackhi_epi8(p2, p3);
    const __m512i w0 = _mm512_unpacklo_epi16(lo01, lo23), w1 = _mm512_unpackhi_epi16(lo01, lo23);
    const __m512i w2 = _mm512_unpacklo_epi16(hi01, hi23), w3 = _mm512_unpackhi_epi16(hi01, hi23);
    if (left >= 64) {
      _mm512_storeu_si512(out + i, w0);
      _mm512_storeu_si512(out + i + 16, w1);
      _mm512_storeu_si512(out + i + 32, w2);
      _mm512_storeu_si512(out + i + 48, w3);
    } else {
      _mm512_mask_storeu_epi32(out + i, __mmask16(valid), w0);
      _mm512_mask_storeu_epi32(out + i + 16, __mmask16(valid >> 16), w1);
      _mm512_mask_storeu_epi32(out + i + 32, __mmask16(valid >> 32), w2);
      _mm512_mask_storeu_epi32(out + i + 48, __mmask16(valid >> 48), w3);
    }
  }
}

MACHINE_AVX512_END

bool hasVbmi() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vbmi");
  return has;
}
#endif

// Colour numbers to pixel words for runs of rows, by byte shuffle where that serves.
class RowConverter {
 public:
  RowConverter(const ColourTable& colours, uint8_t mask) : colours_(colours), bytes_(colours) {
#ifdef COMPOSE_HAS_VBMI
    // Sixteen colours keep the byte shuffle, which is as quick as a copy already.
    wide_ = mask != 0x0F && hasVbmi();
    if (wide_) splitWords(colours, &wideBytes_);
#endif
#ifdef COMPOSE_HAS_SSSE3
    shuffle_ = mask == 0x0F && hasSsse3();
#else
    (void)mask;
#endif
  }
  void convert(const uint8_t* src, uint32_t* out, int n) const {
#ifdef COMPOSE_HAS_VBMI
    if (wide_) {
      if (wideBytes_.sameTopByte)
        convertRow256<true>(src, out, n, wideBytes_);
      else
        convertRow256<false>(src, out, n, wideBytes_);
      return;
    }
#endif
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
#ifdef COMPOSE_HAS_VBMI
  bool wide_ = false;
  WideBytePlanes wideBytes_;
#endif
};

Rect cursorSquare(const CursorImage& cursor) {
  if (!cursor.visible) return {};
  return {cursor.x - cursor.hotX, cursor.y - cursor.hotY, 16, 16};
}

}  // namespace

ColourTable argbColours(const Frame& frame) {
  ColourTable t;
  if (frame.palette == nullptr) {
    std::fill(std::begin(t.word), std::end(t.word), 0xFF000000u);
    return t;
  }
  const Rgb8* palette = frame.palette;
  const uint8_t mask = frame.colourMask;
  for (int i = 0; i < 256; ++i) {
    const Rgb8 c = palette[i & mask];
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
  if (r.width == frame.width && stride == width) {
    // Whole rows lie end to end in both pictures: one run.
    rows.convert(src + size_t(r.y) * width, out + size_t(r.y) * stride, r.width * r.height);
  } else {
    for (int y = r.y; y < r.y + r.height; ++y)
      rows.convert(src + size_t(y) * width + r.x, out + size_t(y) * stride + r.x, r.width);
  }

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
