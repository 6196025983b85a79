// SPDX-License-Identifier: MIT
// Drawing text: outtextxy and outtext in the font, size, direction and justification in force.
//
// Text is laid out in a box whose axes run along the text (u) and across it (v, downwards from the
// top of the glyphs). Horizontal text maps the box straight onto the screen; vertical text turns it a
// quarter turn counter-clockwise, so that it reads from the bottom up. Text is always drawn solid in
// the drawing colour, whatever the line style and write mode.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include "machine/dos/pc.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/font_default.h"
#include "machine/graphics/font_small.h"
#include "machine/graphics/text_settings.h"
#include "machine/host/vector_instructions.h"

namespace bgi {
namespace {

using detail::TextSettings;

// Where the text box lies on the page and where the pixels may go.
class TextCanvas {
 public:
  TextCanvas(dos::VideoMemory& vm, int left, int top, int along, bool vertical, int clipLeft, int clipTop,
             int clipRight, int clipBottom)
      : pixels_(vm.page(vm.activePage)),
        stride_(vm.width()),
        left_(left),
        top_(top),
        along_(along),
        vertical_(vertical),
        clipLeft_(clipLeft),
        clipTop_(clipTop),
        clipRight_(clipRight),
        clipBottom_(clipBottom),
        colour_(static_cast<uint8_t>(getcolor() & vm.colourMask())) {}

  // Fills the box rectangle u0..u1 along, v0..v1 across, bounds included.
  void fill(int u0, int v0, int u1, int v1) {
    int x0, y0, x1, y1;
    if (vertical_) {
      x0 = left_ + v0, x1 = left_ + v1;
      y0 = top_ + along_ - 1 - u1, y1 = top_ + along_ - 1 - u0;
    } else {
      x0 = left_ + u0, x1 = left_ + u1;
      y0 = top_ + v0, y1 = top_ + v1;
    }
    x0 = std::max(x0, clipLeft_), y0 = std::max(y0, clipTop_);
    x1 = std::min(x1, clipRight_), y1 = std::min(y1, clipBottom_);
    if (x0 > x1 || y0 > y1) return;
    for (int y = y0; y <= y1; ++y)
      std::fill(pixels_ + y * stride_ + x0, pixels_ + y * stride_ + x1 + 1, colour_);
    note(x0, y0, x1, y1);
    drew_ = true;
  }

  // Whether any part of the box span u0..u1 along the text can be visible.
  bool spanVisible(int u0, int u1) const {
    if (vertical_) return top_ + along_ - 1 - u0 >= clipTop_ && top_ + along_ - 1 - u1 <= clipBottom_;
    return left_ + u1 >= clipLeft_ && left_ + u0 <= clipRight_;
  }

  // The page pixel at box position (u0, v0) when the text is horizontal and the box rectangle
  // u0..u1, v0..v1 lies wholly inside the clip, else null.
  uint8_t* unclipped(int u0, int v0, int u1, int v1) {
    if (vertical_ || left_ + u0 < clipLeft_ || left_ + u1 > clipRight_ || top_ + v0 < clipTop_ ||
        top_ + v1 > clipBottom_)
      return nullptr;
    note(left_ + u0, top_ + v0, left_ + u1, top_ + v1);
    return pixels_ + (top_ + v0) * stride_ + left_ + u0;
  }
  int stride() const { return stride_; }
  int along() const { return along_; }
  uint8_t colour() const { return colour_; }
  void markDrawn() { drew_ = true; }

  bool drew() const { return drew_; }
  // The rectangle around the pixels that may have been written.
  machine::host::Rect area() const { return {x0_, y0_, x1_ - x0_ + 1, y1_ - y0_ + 1}; }

 private:
  uint8_t* pixels_;
  int stride_;
  int left_, top_, along_;
  bool vertical_;
  int clipLeft_, clipTop_, clipRight_, clipBottom_;
  uint8_t colour_;
  bool drew_ = false;
  int x0_ = INT_MAX, y0_ = INT_MAX, x1_ = INT_MIN, y1_ = INT_MIN;  // see area()

  void note(int x0, int y0, int x1, int y1) {
    x0_ = std::min(x0_, x0);
    y0_ = std::min(y0_, y0);
    x1_ = std::max(x1_, x1);
    y1_ = std::max(y1_, y1);
  }
};

// A glyph row's eight bits as eight page bytes, 0xFF under each set pixel (bit 7 the leftmost).
// The word is built by shifts, byte `col` at the memory address `col` of a little-endian machine
// (the web build's library has no std::bit_cast).
static_assert(std::endian::native == std::endian::little);
constexpr std::array<uint64_t, 256> kRowBytes = [] {
  std::array<uint64_t, 256> rows{};
  for (int bits = 0; bits < 256; ++bits) {
    uint64_t word = 0;
    for (int col = 0; col < detail::kDefaultCell; ++col)
      if (bits & (0x80 >> col)) word |= uint64_t(0xFF) << (8 * col);
    rows[size_t(bits)] = word;
  }
  return rows;
}();

// A size-1 glyph whose whole cell lies on the page at p: each row is read and written as one
// word, the set pixels taking the colour and the others kept.
void drawCell(uint8_t* p, int stride, const uint8_t* glyph, uint64_t colourBytes) {
  for (int row = 0; row < detail::kDefaultCell; ++row, p += stride) {
    const uint64_t set = kRowBytes[glyph[row]];
    uint64_t pixels;
    std::memcpy(&pixels, p, sizeof pixels);
    pixels = (pixels & ~set) | (colourBytes & set);
    std::memcpy(p, &pixels, sizeof pixels);
  }
}

#ifdef MACHINE_X86_VECTORS
MACHINE_AVX512_BEGIN

// The glyph's eight rows as one word, the top row in the lowest byte.
uint64_t glyphWord(char code) {
  uint64_t word;
  std::memcpy(&word, detail::defaultGlyph(static_cast<unsigned char>(code)), sizeof word);
  return word;
}

// Eight glyphs side by side at a time: for each row, one bit shuffle picks the row's 64 pixel bits
// out of the eight glyph words, and one masked store writes the colour under the set ones.
__attribute__((target("avx512f,avx512bw,avx512bitalg"))) void drawRunWide(uint8_t* p, int stride,
                                                                          const char* text, int count,
                                                                          uint8_t colour) {
  // Mask bit 8g+c of row r is bit 8r+7-c of glyph word g (bit 7 of a row is its leftmost pixel).
  alignas(64) static constexpr std::array<uint8_t, 64> kFirstRow = [] {
    std::array<uint8_t, 64> a{};
    for (int i = 0; i < 64; ++i) a[size_t(i)] = uint8_t(7 - i % 8);
    return a;
  }();
  const __m512i colours = _mm512_set1_epi8(char(colour)), nextRow = _mm512_set1_epi8(8);
  for (int g = 0; g < count; g += 8, text += 8, p += 64) {
    // Past the text's end the words stay blank, so the last run writes only its own cells.
    uint64_t words[8] = {};
    for (int i = 0, n = std::min(8, count - g); i < n; ++i) words[i] = glyphWord(text[i]);
    const __m512i glyphs = _mm512_loadu_si512(words);
    __m512i select = _mm512_load_si512(kFirstRow.data());
    uint8_t* row = p;
    for (int r = 0; r < detail::kDefaultCell; ++r, row += stride) {
      _mm512_mask_storeu_epi8(row, _mm512_bitshuffle_epi64_mask(glyphs, select), colours);
      select = _mm512_add_epi8(select, nextRow);
    }
  }
}

MACHINE_AVX512_END

bool hasBitalg() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512bitalg");
  return has;
}
#endif

// `count` size-1 glyphs side by side, their cells wholly on the page from p on.
void drawRun(uint8_t* p, int stride, const char* text, int count, uint8_t colour) {
#ifdef MACHINE_X86_VECTORS
  if (hasBitalg()) {
    drawRunWide(p, stride, text, count, colour);
    return;
  }
#endif
  const uint64_t colourBytes = colour * 0x0101010101010101u;
  for (int i = 0; i < count; ++i, p += detail::kDefaultCell)
    drawCell(p, stride, detail::defaultGlyph(static_cast<unsigned char>(text[i])), colourBytes);
}

void drawDefault(TextCanvas& canvas, const char* text, int size) {
  const int cell = detail::kDefaultCell * size;
  if (size == 1) {
    // Horizontal text wholly inside the clip, as menus and read-outs write it: one run.
    if (uint8_t* p = canvas.unclipped(0, 0, canvas.along() - 1, cell - 1)) {
      drawRun(p, canvas.stride(), text, canvas.along() / cell, canvas.colour());
      canvas.markDrawn();
      return;
    }
  }
  const uint64_t colourBytes = canvas.colour() * 0x0101010101010101u;
  for (int pen = 0; *text; ++text, pen += cell) {
    if (!canvas.spanVisible(pen, pen + cell - 1)) continue;
    const uint8_t* glyph = detail::defaultGlyph(static_cast<unsigned char>(*text));
    if (size == 1) {
      // The common case: the whole cell on the page.
      if (uint8_t* p = canvas.unclipped(pen, 0, pen + cell - 1, cell - 1)) {
        drawCell(p, canvas.stride(), glyph, colourBytes);
        canvas.markDrawn();
        continue;
      }
    }
    for (int row = 0; row < detail::kDefaultCell; ++row) {
      const uint8_t bits = glyph[row];
      // Runs of set pixels become one rectangle each.
      for (int col = 0; col < detail::kDefaultCell;) {
        if (!(bits & (0x80 >> col))) {
          ++col;
          continue;
        }
        const int start = col;
        while (col < detail::kDefaultCell && (bits & (0x80 >> col))) ++col;
        canvas.fill(pen + start * size, row * size, pen + col * size - 1, row * size + size - 1);
      }
    }
  }
}

void strokeLine(TextCanvas& canvas, int u0, int v0, int u1, int v1) {
  const int du = std::abs(u1 - u0), dv = -std::abs(v1 - v0);
  const int su = u0 < u1 ? 1 : -1, sv = v0 < v1 ? 1 : -1;
  int err = du + dv;
  for (;;) {
    canvas.fill(u0, v0, u0, v0);
    if (u0 == u1 && v0 == v1) return;
    const int e2 = 2 * err;
    if (e2 >= dv) err += dv, u0 += su;
    if (e2 <= du) err += du, v0 += sv;
  }
}

void drawSmall(TextCanvas& canvas, const char* text, int size) {
  const detail::StrokeScale scale = detail::smallScale(size);
  const int dot = std::max(1, scale.pixels(1)) - 1;
  for (int pen = 0; *text; ++text) {
    const detail::StrokeGlyph& glyph = detail::smallGlyph(static_cast<unsigned char>(*text));
    const int next = pen + glyph.advance;
    if (canvas.spanVisible(scale.pixels(pen), scale.pixels(next) - 1)) {
      const char* s = glyph.strokes;
      while (*s) {
        int u = scale.pixels(pen + s[0] - '0'), v = scale.pixels(s[1] - '0');
        s += 2;
        if (*s != '-') canvas.fill(u, v, u + dot, v + dot);  // a lone point
        while (*s == '-') {
          const int u1 = scale.pixels(pen + s[1] - '0'), v1 = scale.pixels(s[2] - '0');
          strokeLine(canvas, u, v, u1, v1);
          u = u1, v = v1;
          s += 3;
        }
        if (*s == ' ') ++s;
      }
    }
    pen = next;
  }
}

// First pixel of a run of len pixels placed at p: starting there, centred on it, or ending there.
int runStart(int p, int len, int placement) {
  switch (placement) {
    case 1:
      return p - len / 2;
    case 2:
      return p - len + 1;
    default:
      return p;
  }
}

}  // namespace

void outtextxy(int x, int y, const char* textstring) {
  x = detail::coord(x), y = detail::coord(y);
  dos::VideoMemory& vm = dos::pc().video();
  if (!textstring || !*textstring || !vm.graphicsMode()) return;
  if (vm.activePage < 0 || vm.activePage >= dos::VideoMemory::kPages) return;
  if (vm.pageSize() < static_cast<size_t>(vm.width()) * vm.height()) return;
  const TextSettings& s = detail::textSettings();

  viewporttype view;
  getviewsettings(&view);
  int clipLeft = 0, clipTop = 0, clipRight = vm.width() - 1, clipBottom = vm.height() - 1;
  if (view.clip) {
    clipLeft = std::max(clipLeft, view.left), clipTop = std::max(clipTop, view.top);
    clipRight = std::min(clipRight, view.right), clipBottom = std::min(clipBottom, view.bottom);
  }

  // Justification: horizontally LEFT, CENTER, RIGHT; vertically TOP, CENTER, BOTTOM.
  const int horizPlacement = s.horiz == CENTER_TEXT ? 1 : (s.horiz == RIGHT_TEXT ? 2 : 0);
  const int vertPlacement = s.vert == CENTER_TEXT ? 1 : (s.vert == BOTTOM_TEXT ? 2 : 0);
  const int along = detail::textAlong(textstring), across = detail::textAcross();
  const bool vertical = s.direction == VERT_DIR;
  const int left = view.left + runStart(x, vertical ? across : along, horizPlacement);
  const int top = view.top + runStart(y, vertical ? along : across, vertPlacement);

  TextCanvas canvas(vm, left, top, along, vertical, clipLeft, clipTop, clipRight, clipBottom);
  if (s.font == SMALL_FONT)
    drawSmall(canvas, textstring, s.charsize);
  else
    drawDefault(canvas, textstring, s.charsize);
  if (canvas.drew()) vm.changed(vm.activePage, canvas.area());
}

void outtext(const char* textstring) {
  const int x = getx(), y = gety();
  outtextxy(x, y, textstring);
  const TextSettings& s = detail::textSettings();
  if (s.direction == HORIZ_DIR && s.horiz == LEFT_TEXT) moveto(x + textwidth(textstring), y);
}

}  // namespace bgi
