// The PC's video memory as tests read it: copies of whole pages, and a mode set through the PC.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/dos/pc.h"

namespace test_support {

inline dos::VideoMemory& video() {
  return dos::pc().video();
}

// A copy of page n (empty in text mode).
inline std::vector<uint8_t> pageBytes(int n = 0) {
  const dos::VideoMemory& v = video();
  const uint8_t* p = v.page(n);
  return p == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(p, p + v.pageSize());
}

}  // namespace test_support
