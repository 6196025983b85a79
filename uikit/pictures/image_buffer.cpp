#include "uikit/pictures/image_buffer.h"

#include <new>

#include "machine/graphics/graphics.h"

namespace uikit {

uint8_t* newImageBuffer(uint32_t size) {
  if (size == 0 || size > 32767) return nullptr;
  return new (std::nothrow) uint8_t[size]();
}

void freeImageBuffer(uint8_t*& buffer) {
  delete[] buffer;
  buffer = nullptr;
}

uint16_t acceptedImageSize(int left, int top, int right, int bottom) {
  unsigned size = bgi::imagesize(left, top, right, bottom);
  if (size == 0 || size > 32767) return 0;
  return static_cast<uint16_t>(size);
}

}  // namespace uikit
