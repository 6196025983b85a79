// SPDX-License-Identifier: MIT
// The drawing area: its geometry, the pointer test, its clipping viewport, pointer confinement and
// the line styles every tool draws with.
#pragma once

#include <cstdint>

namespace paintbox {

// Top-left corner of the interior; a pointer position (px, py) is drawn at (px - kAreaLeft, py - kAreaTop)
// inside the drawing-area viewport. The right and bottom edges follow from the screen size.
constexpr int16_t kAreaLeft = 102;
constexpr int16_t kAreaTop = 52;
int16_t areaRight();   // getmaxx() - 22
int16_t areaBottom();  // getmaxy() - 22

// 1 when the pointer lies in the interior, x and y each polled afresh.
int16_t isInDrawingArea();

void setDrawingAreaViewport();
void setScreenViewport();

void confinePointer();  // to the interior
void freePointer();     // to the whole screen

// The rectangle between two pointer positions (screen coordinates), drawn in the drawing-area
// viewport in the style in force.
void drawAreaRectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

void useRubberBandStyle();               // white, dotted, XOR
void useFinalStyle(int16_t foreground);  // the colour, solid, copy
// Main, "New": the drawing area as at start-up, black in its dark grey frame.
void clearDrawingArea();

}  // namespace paintbox
