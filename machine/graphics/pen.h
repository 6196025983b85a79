// SPDX-License-Identifier: MIT
// Internal to the graphics library: outlines drawn with the current colour, line style and width.
// All coordinates here are page coordinates.
#pragma once

#include <cstdint>

#include "machine/graphics/canvas.h"

namespace bgi::detail {

struct Pen {
  uint8_t colour;
  uint16_t pattern;  // bit 15 first, repeating every 16 pixels from the start of each line
  bool thick;        // three pixels wide, centred on the ideal line
  bool xorMode;
};

// The pen of the current settings; XOR only where the caller honours the write mode.
Pen currentPen(const Canvas& canvas, bool honourWriteMode);

// Both end points are drawn.
void drawLine(const Canvas& canvas, const Pen& pen, int x1, int y1, int x2, int y2);
// Every pixel of the outline is drawn once, corners included.
void drawRectangle(const Canvas& canvas, const Pen& pen, int left, int top, int right, int bottom);
// Points are viewport-relative pairs; `close` joins the last point back to the first. In XOR
// mode every pixel of the outline is inverted once, however the segments meet.
void drawPolyline(const Canvas& canvas, const Pen& pen, int numpoints, const int* points, bool close);

}  // namespace bgi::detail
