// SPDX-License-Identifier: MIT
#include "tools/picconv/file_io.h"

#include <cstring>

#include "machine/dos/file_access.h"

namespace picconv {

// A nonzero code from the dos layer means failure; readFailure() words it and needs the limit too.
// On success `error` is left alone.
bool readWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>* out, std::string* error) {
  const int failed = dos::readWholeFile(path.c_str(), limit, *out);
  if (failed != 0) *error = dos::readFailure(failed, limit);
  return failed == 0;
}

// Failure codes here are errno values, hence strerror().
bool saveFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  const int failed = dos::saveFile(path.c_str(), bytes.data(), bytes.size());
  if (failed != 0) *error = std::strerror(failed);
  return failed == 0;
}

}  // namespace picconv
