// SPDX-License-Identifier: MIT
#include "cutedit/cut_file.h"

#include <cstdio>
#include <cstring>

namespace cutedit {

bool makeCutFileName(const char* text, char (&name)[kNameBufferSize]) {
  std::memset(name, 0, sizeof name);
  if (std::strchr(text, '/') != nullptr) return false;
  int n = std::snprintf(name, sizeof name, "%s.cut", text);
  // snprintf returns the full length without the NUL: 8 characters give 12 and fit, 9 give 13 and
  // are refused.
  if (n < 0 || n >= kNameBufferSize) {
    std::memset(name, 0, sizeof name);
    return false;
  }
  return true;
}

}  // namespace cutedit
