// SPDX-License-Identifier: MIT
#include "paintbox/state.h"

#include "machine/graphics/graphics.h"

namespace paintbox {

// Gives the shared drawing state its start values: white on black with solid fill.
int16_t currentTool = kDraw;
int16_t foregroundColour = bgi::WHITE;
int16_t backgroundColour = bgi::BLACK;
int16_t fillPattern = bgi::SOLID_FILL;
EraseCursor eraseCursor;

}  // namespace paintbox
