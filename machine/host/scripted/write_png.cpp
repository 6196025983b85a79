/*
 * Saves the scripted host's current frame as a PNG, composing and encoding it in memory first, so
 * a failed encoding leaves a file already at the path untouched.
 */
#include <cstdio>
#include <vector>

#include "machine/formats/png_image.h"
#include "machine/host/scripted/scripted_host.h"

namespace machine::host {

bool ScriptedHost::writePng(const std::string& path) const {
  const Frame f = frame();
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return false;
  std::vector<uint32_t> argb(size_t(f.width) * size_t(f.height));
  composeFrame(f, argb.data());
  std::vector<uint8_t> bytes;
  std::string error;
  if (!png::encodeRgb(f.width, f.height, argb.data(), &bytes, &error)) return false;

  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may be written only at the close, so its failure counts too.
  if (std::fclose(file) != 0) ok = false;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace machine::host
