// SPDX-License-Identifier: MIT
#include "machine/host/sdl/view_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace machine::host {
namespace {

// How far a whole-number scale may bend the picture's shape: 4 by 5 for 320x200 (1.25 instead of
// 1.2) is within, 3 by 4 (1.33) is not.
constexpr double kShapeTolerance = 0.05;

// The whole-number row scale that goes with column scale `scaleX`, or 0 when none keeps the shape.
int rowScaleFor(int modeWidth, int modeHeight, int scaleX) {
  const Size base = basePicture(modeWidth, modeHeight);
  // How much taller than wide each pixel is shown.
  const double aspect = double(base.height) * modeWidth / (double(base.width) * modeHeight);
  const int scaleY = std::max(1, int(std::lround(aspect * scaleX)));
  return std::abs(double(scaleY) / scaleX / aspect - 1) <= kShapeTolerance ? scaleY : 0;
}

Rect centred(Size size, int areaWidth, int areaHeight) {
  return {(areaWidth - size.width) / 2, (areaHeight - size.height) / 2, size.width, size.height};
}

}  // namespace

Size basePicture(int modeWidth, int modeHeight) {
  if (modeWidth == 320 && modeHeight == 200) return {320, 240};
  return {modeWidth, modeHeight};
}

View fitView(int modeWidth, int modeHeight, int areaWidth, int areaHeight) {
  const Size base = basePicture(modeWidth, modeHeight);
  if (modeWidth <= 0 || modeHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
  const int multiple = std::min(areaWidth / base.width, areaHeight / base.height);
  for (int sx = areaWidth / modeWidth; sx >= 1 && sx * modeWidth >= multiple * base.width; --sx) {
    const int sy = rowScaleFor(modeWidth, modeHeight, sx);
    if (sy == 0 || int64_t(sy) * modeHeight > areaHeight) continue;
    return {centred({sx * modeWidth, sy * modeHeight}, areaWidth, areaHeight), sx, sy, false};
  }
  Size size;
  if (multiple >= 1) {
    size = {base.width * multiple, base.height * multiple};
  } else if (int64_t(areaWidth) * base.height <= int64_t(areaHeight) * base.width) {
    // Narrower than the picture's shape: the width decides.
    size = {areaWidth, std::max(1, int(int64_t(areaWidth) * base.height / base.width))};
  } else {
    size = {std::max(1, int(int64_t(areaHeight) * base.width / base.height)), areaHeight};
  }
  // The enlargement is the smallest whole one at least as large as the picture, so the smooth step
  // only shrinks: an edge between rows that falls on a pixel edge stays sharp, any other blends one pixel.
  auto enlargement = [](int picture, int mode) { return std::max(1, (picture + mode - 1) / mode); };
  View view{centred(size, areaWidth, areaHeight), enlargement(size.width, modeWidth),
            enlargement(size.height, modeHeight), false};
  view.smooth = view.scaleX * modeWidth != size.width || view.scaleY * modeHeight != size.height;
  return view;
}

Size scaledWindowSize(int modeWidth, int modeHeight, int scale) {
  scale = std::max(1, scale);
  const int sy = rowScaleFor(modeWidth, modeHeight, scale);
  if (sy != 0) return {modeWidth * scale, modeHeight * sy};
  const Size base = basePicture(modeWidth, modeHeight);
  return {base.width * scale, base.height * scale};
}

Size defaultWindowSize(int modeWidth, int modeHeight, int usableWidth, int usableHeight) {
  const Size base = basePicture(modeWidth, modeHeight);
  if (base.width <= 0 || base.height <= 0) return base;
  const View view = fitView(modeWidth, modeHeight, usableWidth, usableHeight);
  if (view.picture.width < base.width || view.picture.height < base.height) return base;
  return {view.picture.width, view.picture.height};
}

Point areaToScreen(const Rect& picture, int modeWidth, int modeHeight, int x, int y) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  // Floor division so that positions left of or above the picture clamp to 0.
  auto scaled = [](int offset, int mode, int extent) {
    int64_t n = int64_t(offset) * mode;
    int64_t q = n >= 0 ? n / extent : -((-n + extent - 1) / extent);
    return int(std::clamp<int64_t>(q, 0, mode - 1));
  };
  return {scaled(x - picture.x, modeWidth, picture.width), scaled(y - picture.y, modeHeight, picture.height)};
}

}  // namespace machine::host
