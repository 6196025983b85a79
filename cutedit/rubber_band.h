// Points in drawing-area coordinates and the rectangular XOR band the square and capture tools drag
// out from the press point.
#pragma once

#include <cstdint>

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

// Draws the rectangle (a)-(b) with the cursor hidden, in the style in force.
void drawBox(Point a, Point b);

// Sets the band style and follows the pointer with a band from `start` while the left button is
// down; the last band is taken off at the release. Returns its corner: where the pointer was on the
// last poll before the release (`start` when it never moved).
Point dragBox(Point start);

}  // namespace cutedit
