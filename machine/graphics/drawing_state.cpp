// SPDX-License-Identifier: MIT
#include "machine/graphics/drawing_state.h"

#include "machine/dos/pc.h"

namespace bgi::detail {

// Holds the library's single drawing state and resets its settings to defaults taken from the
// video memory's current size and colour depth, so the mode must already be set there.
constinit DrawingState state;

void resetDrawingState() {
  dos::VideoMemory& vm = dos::pc().video();
  int maxColor = (1 << vm.bitsPerPixel()) - 1;
  state.viewport = {0, 0, vm.width() - 1, vm.height() - 1, 1};
  state.color = maxColor;
  state.bkcolor = 0;
  state.lineStyle = SOLID_LINE;
  state.userLinePattern = 0;
  state.linePattern = 0xFFFF;
  state.thickness = NORM_WIDTH;
  state.writeMode = COPY_PUT;
  state.fillPattern = SOLID_FILL;
  state.fillColor = maxColor;
  for (uint8_t& b : state.userFill) b = 0xFF;
  // Counted up, not zeroed, so fillRow sees its cached rows as outdated.
  ++state.fillVersion;
  state.cpx = 0;
  state.cpy = 0;
  state.arc = {0, 0, 0, 0, 0, 0};
}

}  // namespace bgi::detail
