// SPDX-License-Identifier: MIT
// Composing parts of the presented picture: the palette as ready pixel words, and one rectangle of
// the page (with the cursor over it) at a time. composeFrame (host.h) composes all of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/host/host.h"

namespace machine::host {

// One ready pixel word per colour number, as the mode shows it (the colour mask applied).
struct ColourTable {
  uint32_t word[256];
};

// 0xAARRGGBB words of the frame's palette (opaque black without a palette).
ColourTable argbColours(const Frame& frame);

// Composes the part `area` of the frame (cut to the frame) into `out`, which holds the whole
// picture with `stride` words a row. The cursor is applied where it covers the area.
void composeArea(const Frame& frame, const ColourTable& colours, const Rect& area, uint32_t* out,
                 size_t stride);

// The parts of the picture to draw again after a present that showed the cursor `shown`: the
// frame's changed area and the cursor's old and new squares. False when all of it must be drawn (all
// of it changed, or the parts pass half the picture, where one pass over all of it is as quick).
bool partsToRedraw(const Frame& frame, const CursorImage& shown, std::vector<Rect>* parts);

}  // namespace machine::host
