#include "machine/host/sdl/view_geometry.h"

#include <algorithm>
#include <cstdint>

namespace machine::host {

Size basePicture(int modeWidth, int modeHeight) {
  if (modeWidth == 320 && modeHeight == 200) return {320, 240};
  return {modeWidth, modeHeight};
}

Size defaultWindowSize(int modeWidth, int modeHeight, int usableWidth, int usableHeight) {
  const Size base = basePicture(modeWidth, modeHeight);
  if (base.width <= 0 || base.height <= 0) return base;
  const int scale = std::max(1, std::min(usableWidth / base.width, usableHeight / base.height));
  return {base.width * scale, base.height * scale};
}

Rect fitPicture(int modeWidth, int modeHeight, int areaWidth, int areaHeight) {
  const Size base = basePicture(modeWidth, modeHeight);
  if (base.width <= 0 || base.height <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
  Size size;
  const int scale = std::min(areaWidth / base.width, areaHeight / base.height);
  if (scale >= 1) {
    size = {base.width * scale, base.height * scale};
  } else if (int64_t(areaWidth) * base.height <= int64_t(areaHeight) * base.width) {
    // Narrower than the picture's shape: the width decides.
    size = {areaWidth, std::max(1, int(int64_t(areaWidth) * base.height / base.width))};
  } else {
    size = {std::max(1, int(int64_t(areaHeight) * base.width / base.height)), areaHeight};
  }
  return {(areaWidth - size.width) / 2, (areaHeight - size.height) / 2, size.width, size.height};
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
