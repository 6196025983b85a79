// SPDX-License-Identifier: MIT
// The drawing area: its rectangle, the pointer test that starts a tool, the viewports around a tool
// and the pointer in the area's own coordinates.
#pragma once

#include <cstdint>

namespace cutedit {

// Top-left corner of the area; the right and bottom edges follow from the screen size.
constexpr int16_t kAreaLeft = 66;
constexpr int16_t kAreaTop = 26;
int16_t areaRight();   // getmaxx() - 15
int16_t areaBottom();  // getmaxy() - 35

// 1 when the pointer lies in the area or in the 20 rows below it (rows up to getmaxy() - 15).
int16_t isInDrawingArea();

void setDrawingAreaViewport();  // the area, clipping on
void setScreenViewport();       // the whole screen, clipping on

// The pointer in area coordinates, each polled afresh.
int16_t pointerAreaX();
int16_t pointerAreaY();

// Bands dragged out over the drawing: white, dotted, XOR, so drawing one twice takes it off.
void useRubberBandStyle();

// Black over the whole area.
void clearDrawingArea();

}  // namespace cutedit
