/*
 * Writes the bytes under the target's name plus ".~tmp" and gathers the outcome of write, flush
 * and close in one flag that decides between rename and removal.
 */
#include "uikit/pictures/image_file.h"

#include <cstdio>
#include <string>

namespace uikit {

bool writeImageFile(const char* name, const uint8_t* data, uint32_t size) {
  const std::string temp = std::string(name) + ".~tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  // fclose stands left of the && so that it runs even after a failed write.
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(temp.c_str(), name) == 0) return true;
  std::remove(temp.c_str());
  return false;
}

}  // namespace uikit
