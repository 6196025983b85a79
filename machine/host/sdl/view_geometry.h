// SPDX-License-Identifier: MIT
// Where the picture of a screen mode goes in a window: its default window size, the centred
// rectangle it fills and how it is enlarged to fill it, and the mapping of window positions back to
// screen pixels.
#pragma once

#include "machine/host/changed_area.h"

namespace machine::host {

struct Size {
  int width = 0, height = 0;
};

// The picture of a mode at scale 1: 640-wide modes show their pixels square; 320x200 is shown as a
// 4:3 picture (320x240), its pixels 1.2 times as tall as wide.
Size basePicture(int modeWidth, int modeHeight);

// How a mode's picture fills its place: every pixel is first enlarged to scaleX by scaleY; when
// `smooth` is false that enlargement is exactly `picture`, else it is smoothly shrunk onto `picture`
// (a sharp scale: every row and column stays the same size on screen, blended only at its edges).
struct View {
  Rect picture;
  int scaleX = 1, scaleY = 1;
  bool smooth = false;
};

// The picture's place in an area, centred: a whole-number scale in each direction when one keeps
// the picture's shape within a few per cent and is no smaller than the largest whole multiple of the
// base picture that fits; else that multiple (or, when not even one fits, the largest size of the
// same shape), reached by a sharp scale.
View fitView(int modeWidth, int modeHeight, int areaWidth, int areaHeight);

// The window for a mode at whole-number scale `scale` (at least 1): `scale` times the mode's
// width, and the height of a whole-number scale of the rows when one keeps the shape, else `scale`
// times the base picture's height.
Size scaledWindowSize(int modeWidth, int modeHeight, int scale);

// The largest window of fitView's choosing on the usable desktop (at least scale 1).
Size defaultWindowSize(int modeWidth, int modeHeight, int usableWidth, int usableHeight);

struct Point {
  int x = 0, y = 0;
};

// The screen pixel under a position in the area holding `picture`, clamped to the screen.
Point areaToScreen(const Rect& picture, int modeWidth, int modeHeight, int x, int y);

}  // namespace machine::host
