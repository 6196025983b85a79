#include <vector>

#include "machine/formats/png_image.h"
#include "machine/host/scripted/scripted_host.h"

namespace machine::host {

std::vector<uint8_t> ScriptedHost::png() const {
  const Frame f = frame();
  std::vector<uint8_t> bytes;
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return bytes;
  std::vector<uint32_t> argb(size_t(f.width) * size_t(f.height));
  composeFrame(f, argb.data());
  std::string error;
  if (!png::encodeRgb(f.width, f.height, argb.data(), &bytes, &error)) bytes.clear();
  return bytes;
}

}  // namespace machine::host
