// SPDX-License-Identifier: MIT
#include "machine/graphics/pixel_rows.h"

#include <cstring>

#include "machine/graphics/graphics.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bgi::detail {

// Converts rows between two pixels per byte and one byte per pixel, and merges image rows into
// screen rows. In both conversions `first` is a pixel position in the packed row, while the
// unpacked pointer starts at the first pixel handled. An odd start is dealt with alone, then wide
// steps run where SSE2 exists, and narrower loops finish the rest with the same result. combineRow
// chooses an operation and combineWith applies it.
void unpackRow(const uint8_t* packed, int first, int n, uint8_t* out) {
  int i = 0;
  // An odd first pixel is a low nibble. With first = 3 it comes from packed[1], and `in` then
  // starts at packed[2].
  if (n > 0 && (first & 1)) out[i++] = packed[first >> 1] & 0x0F;
  const uint8_t* in = packed + ((first + i) >> 1);
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi8(0x0F);
  for (; i + 32 <= n; i += 32, in += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // The shift works on 16-bit lanes, so bits of one byte slide into its neighbour; the mask
    // removes them.
    __m128i hi = _mm_and_si128(_mm_srli_epi16(v, 4), low), lo = _mm_and_si128(v, low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(hi, lo));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 16), _mm_unpackhi_epi8(hi, lo));
  }
#endif
  for (; i + 1 < n; i += 2, ++in) {
    out[i] = *in >> 4;
    out[i + 1] = *in & 0x0F;
  }
  if (i < n) out[i] = *in >> 4;
}

void packRow(const uint8_t* pixels, int first, int n, uint8_t* packed) {
  int i = 0;
  if (n > 0 && (first & 1)) {
    uint8_t& b = packed[first >> 1];
    // The high nibble belongs to the pixel before `first` and must survive.
    b = static_cast<uint8_t>((b & 0xF0) | (pixels[i++] & 0x0F));
  }
  uint8_t* out = packed + ((first + i) >> 1);
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi16(0x000F);
  for (; i + 32 <= n; i += 32, out += 16) {
    // Each 16-bit lane holds a pair: the first pixel in its low byte, the second in its high byte.
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i + 16));
    // Pixels 3 and 10 form the lane 0x0A03, which becomes 0x30 | 0x0A = 0x3A.
    __m128i pa =
        _mm_or_si128(_mm_slli_epi16(_mm_and_si128(a, low), 4), _mm_and_si128(_mm_srli_epi16(a, 8), low));
    __m128i pb =
        _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b, low), 4), _mm_and_si128(_mm_srli_epi16(b, 8), low));
    // The lanes hold at most 0xFF, so the saturating pack clamps nothing.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(pa, pb));
  }
#endif
  for (; i + 1 < n; i += 2, ++out) *out = static_cast<uint8_t>((pixels[i] << 4) | (pixels[i + 1] & 0x0F));
  // A last unpaired pixel replaces only the high nibble; the low one keeps what the caller had
  // there.
  if (i < n) *out = static_cast<uint8_t>((*out & 0x0F) | (pixels[i] << 4));
}

namespace {

// The putimage operations on 64-bit words and, where the processor has them, 128-bit vectors.
struct Xor {
  uint64_t operator()(uint64_t a, uint64_t b) const { return a ^ b; }
#if defined(__SSE2__)
  __m128i operator()(__m128i a, __m128i b) const {
    return _mm_xor_si128(a, b);
  }
#endif
};
struct Or {
  uint64_t operator()(uint64_t a, uint64_t b) const { return a | b; }
#if defined(__SSE2__)
  __m128i operator()(__m128i a, __m128i b) const {
    return _mm_or_si128(a, b);
  }
#endif
};
struct And {
  uint64_t operator()(uint64_t a, uint64_t b) const { return a & b; }
#if defined(__SSE2__)
  __m128i operator()(__m128i a, __m128i b) const {
    return _mm_and_si128(a, b);
  }
#endif
};
struct Not {
  // The multiplication copies the mask into all eight bytes.
  explicit Not(uint8_t mask) : words(0x0101010101010101ull * mask) {
#if defined(__SSE2__)
    vectors = _mm_set1_epi8(static_cast<char>(mask));
#endif
  }
  uint64_t operator()(uint64_t, uint64_t b) const {
    // The screen value is ignored. The mask keeps inverted 16-colour numbers from setting bits
    // above the mode's.
    return ~b & words;
  }
  uint64_t words;
#if defined(__SSE2__)
  __m128i operator()(__m128i, __m128i b) const {
    return _mm_andnot_si128(b, vectors);
  }
  __m128i vectors;
#endif
};

template <typename Op>
void combineWith(uint8_t* d, const uint8_t* s, int n, Op op) {
  // All loops share `i`: with SSE2, 29 pixels go as 16, 8 and then 5 single ones.
  int i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), op(a, b));
  }
#endif
  for (; i + 8 <= n; i += 8) {
    uint64_t a, b;
    // memcpy allows rows at any alignment.
    std::memcpy(&a, d + i, 8);
    std::memcpy(&b, s + i, 8);
    a = op(a, b);
    std::memcpy(d + i, &a, 8);
  }
  for (; i < n; ++i) d[i] = static_cast<uint8_t>(op(uint64_t(d[i]), uint64_t(s[i])));
}

}  // namespace

void combineRow(uint8_t* screen, const uint8_t* image, int n, int op, uint8_t mask) {
  // A negative count would turn into a huge size in the memcpy below.
  if (n <= 0) return;
  switch (op) {
    case XOR_PUT:
      combineWith(screen, image, n, Xor());
      break;
    case OR_PUT:
      combineWith(screen, image, n, Or());
      break;
    case AND_PUT:
      combineWith(screen, image, n, And());
      break;
    case NOT_PUT:
      combineWith(screen, image, n, Not(mask));
      break;
    default:
      std::memcpy(screen, image, static_cast<size_t>(n));
      break;
  }
}

}  // namespace bgi::detail
