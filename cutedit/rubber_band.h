// SPDX-License-Identifier: MIT
// Points in drawing-area coordinates, the pointer followed while the left button is down, and the
// rectangular XOR band the square and capture tools drag out from the press point.
#pragma once

#include <cstdint>

#include "uikit/platform/mouse.h"

namespace cutedit {

struct Point {
  int16_t x;
  int16_t y;
};

inline bool operator==(Point a, Point b) {
  return a.x == b.x && a.y == b.y;
}

// The pointer in area coordinates, x and y each polled afresh.
Point pointerInArea();

// Polls while the left button is down and calls onMove(last, now) each time the pointer has moved
// from the last position recorded, which then becomes `now`. Returns the last position recorded
// (`start` when the pointer never moved).
template <typename OnMove>
Point followPointer(Point start, OnMove onMove) {
  Point last = start;
  while (uikit::mouse.leftPressed()) {
    Point now = pointerInArea();
    if (now == last) continue;
    onMove(last, now);
    last = now;
  }
  return last;
}

// Draws the rectangle (a)-(b) with the cursor hidden, in the style in force.
void drawBox(Point a, Point b);

// Sets the band style and follows the pointer with a band from `start` while the left button is
// down; the last band is taken off at the release. Returns its corner: where the pointer was on the
// last poll before the release (`start` when it never moved).
Point dragBox(Point start);

}  // namespace cutedit
