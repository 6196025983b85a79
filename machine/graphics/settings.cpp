// SPDX-License-Identifier: MIT
// Pages, viewport, colours, line and fill settings.
#include <cstring>

#include "machine/dos/default_palette.h"
#include "machine/dos/pc.h"
#include "machine/graphics/canvas.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"

namespace bgi {

using detail::state;

// Clears the whole active page, whatever the viewport.
void cleardevice() {
  detail::Canvas c;
  if (!c.ok()) return;
  dos::VideoMemory& vm = dos::pc().video();
  std::memset(vm.page(vm.activePage), 0, vm.pageSize());
  // The memset writes to the page directly, so the rectangle it covered is reported here by hand.
  c.touched(0, 0, vm.width() - 1, vm.height() - 1);
  state.cpx = state.cpy = 0;
}

void setactivepage(int page) {
  dos::VideoMemory& vm = dos::pc().video();
  if (page < 0 || page >= dos::VideoMemory::kPages) {
    state.error = grError;
    return;
  }
  // Redirects drawing without altering the page on show, so unlike setvisualpage it signals no
  // change.
  vm.activePage = page;
}

void setvisualpage(int page) {
  dos::VideoMemory& vm = dos::pc().video();
  if (page < 0 || page >= dos::VideoMemory::kPages) {
    state.error = grError;
    return;
  }
  vm.visualPage = page;
  vm.changed();
}

void setviewport(int left, int top, int right, int bottom, int clip) {
  if (!state.graphicsOn) {
    state.error = grNoInitGraph;
    return;
  }
  // Bounds are inclusive: a viewport one pixel wide, left equal to right, passes. A rejected call
  // keeps the old viewport and position.
  if (left < 0 || top < 0 || right > getmaxx() || bottom > getmaxy() || left > right || top > bottom) {
    state.error = grError;
    return;
  }
  state.viewport = {left, top, right, bottom, clip != 0};
  state.cpx = state.cpy = 0;
}

void getviewsettings(viewporttype* viewport) {
  if (viewport != nullptr) *viewport = state.viewport;
}

void clearviewport() {
  detail::Canvas c;
  if (!c.ok()) return;
  const viewporttype& v = state.viewport;
  for (int y = v.top; y <= v.bottom; ++y) c.span(y, v.left, v.right, 0);
  state.cpx = state.cpy = 0;
}

void setcolor(int color) {
  state.color = color;
}
int getcolor() {
  return state.color;
}

// The background is palette entry 0: setting it recolours every pixel of colour 0.
void setbkcolor(int color) {
  // Stored unmasked and before the mode check, so getbkcolor returns it even when no palette entry
  // is changed.
  state.bkcolor = color;
  dos::VideoMemory& vm = dos::pc().video();
  if (!vm.graphicsMode()) return;
  const dos::Rgb* defaults = vm.bitsPerPixel() == 8 ? dos::palette256() : dos::palette16();
  // Taken from the default table, not the current palette; with a mask of 15, colour 17 gives
  // default entry 1.
  vm.palette()[0] = defaults[color & vm.colourMask()];
  vm.changed();
}
int getbkcolor() {
  return state.bkcolor;
}

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
  static constexpr uint16_t kPatterns[4] = {0xFFFF, 0xCCCC, 0xFF18, 0xF8F8};
  if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE ||
      (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
    state.error = grError;
    return;
  }
  state.lineStyle = linestyle;
  state.userLinePattern = upattern;
  // The range check above keeps this index within the four entries. A user pattern is cut to its
  // low 16 bits, so 0x12345 becomes 0x2345.
  state.linePattern = linestyle == USERBIT_LINE ? static_cast<uint16_t>(upattern) : kPatterns[linestyle];
  state.thickness = thickness;
}

void getlinesettings(linesettingstype* lineinfo) {
  if (lineinfo == nullptr) return;
  lineinfo->linestyle = state.lineStyle;
  lineinfo->upattern = state.lineStyle == USERBIT_LINE ? state.userLinePattern : state.linePattern;
  lineinfo->thickness = state.thickness;
}

void setwritemode(int mode) {
  // Other modes are ignored without recording an error.
  if (mode == COPY_PUT || mode == XOR_PUT) state.writeMode = mode;
}

void setfillstyle(int pattern, int color) {
  if (pattern < EMPTY_FILL || pattern > USER_FILL) {
    state.error = grError;
    return;
  }
  state.fillPattern = pattern;
  state.fillColor = color;
  // Goes up on every accepted call, here and in setfillpattern, even when the style is unchanged.
  ++state.fillVersion;
}

void setfillpattern(const char* upattern, int color) {
  if (upattern == nullptr) {
    state.error = grError;
    return;
  }
  // Copies a fixed number of bytes, not a string: zero bytes are ordinary pattern data, and the
  // caller must supply the full size.
  std::memcpy(state.userFill, upattern, sizeof state.userFill);
  state.fillPattern = USER_FILL;
  state.fillColor = color;
  ++state.fillVersion;
}

void getfillsettings(fillsettingstype* fillinfo) {
  if (fillinfo == nullptr) return;
  fillinfo->pattern = state.fillPattern;
  fillinfo->color = state.fillColor;
}

// Gives the stored user pattern even while another fill style is in force.
void getfillpattern(char* pattern) {
  if (pattern != nullptr) std::memcpy(pattern, state.userFill, sizeof state.userFill);
}

}  // namespace bgi
