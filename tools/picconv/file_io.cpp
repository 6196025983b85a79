#include "tools/picconv/file_io.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/dos/file_access.h"

namespace picconv {

bool readWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>* out, std::string* error) {
  std::FILE* file = dos::openForReading(path.c_str());
  if (file == nullptr) {
    *error = errno == ENXIO ? "not a regular file" : std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = false;
  if (::fstat(fileno(file), &st) != 0) {
    *error = std::strerror(errno);
  } else if (size_t(st.st_size) > limit) {
    *error = "too large (" + std::to_string(st.st_size) + " bytes)";
  } else {
    out->resize(size_t(st.st_size));
    out->resize(std::fread(out->data(), 1, out->size(), file));
    ok = std::ferror(file) == 0;
    if (!ok) *error = std::strerror(errno);
  }
  std::fclose(file);
  return ok;
}

bool saveFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  const int failed = dos::saveFile(path.c_str(), bytes.data(), bytes.size());
  if (failed != 0) *error = std::strerror(failed);
  return failed == 0;
}

}  // namespace picconv
