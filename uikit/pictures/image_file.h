// Writing an image buffer to a file as a whole: the bytes go to a temporary file beside the target,
// which is renamed over it only once everything is written. A write that fails leaves no partial
// file and any earlier file as it was.
#pragma once

#include <cstdint>

namespace uikit {

bool writeImageFile(const char* name, const uint8_t* data, uint32_t size);

}  // namespace uikit
