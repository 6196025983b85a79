// Reading back what a scenario wrote: a file's bytes as a string, empty for a missing file.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace replay::testing {

inline std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace replay::testing
