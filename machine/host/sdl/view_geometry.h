// Where the picture of a screen mode goes in a window: its default window size, the centred
// rectangle it fills, and the mapping of window positions back to screen pixels.
#pragma once

namespace machine::host {

struct Size {
  int width = 0, height = 0;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The picture of a mode at scale 1: 640-wide modes show their pixels square; 320x200 is shown as a
// 4:3 picture (320x240), its pixels 1.2 times as tall as wide.
Size basePicture(int modeWidth, int modeHeight);

// The largest whole multiple of the base picture that fits the usable desktop (at least 1).
Size defaultWindowSize(int modeWidth, int modeHeight, int usableWidth, int usableHeight);

// The picture's place in an area: the largest whole multiple of the base picture that fits,
// centred; when not even one fits, the largest size of the same shape.
Rect fitPicture(int modeWidth, int modeHeight, int areaWidth, int areaHeight);

struct Point {
  int x = 0, y = 0;
};

// The screen pixel under a position in the area holding `picture`, clamped to the screen.
Point areaToScreen(const Rect& picture, int modeWidth, int modeHeight, int x, int y);

}  // namespace machine::host
