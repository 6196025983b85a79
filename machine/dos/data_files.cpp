// SPDX-License-Identifier: MIT
#include "machine/dos/data_files.h"

#include <sys/stat.h>

#include "machine/dos/file_access.h"

namespace dos {
namespace {

std::vector<std::string>& folders() {
  static std::vector<std::string> list;
  return list;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The path holding `name`, or "" when no folder does.
std::string locate(const std::string& name) {
  if (isRegularFile(name)) return name;
  // Only plain names are looked up elsewhere: a path means that file alone.
  if (name.empty() || name.find('/') != std::string::npos) return {};
  for (const std::string& folder : folders()) {
    std::string path = folder + "/" + name;
    if (isRegularFile(path)) return path;
  }
  return {};
}

}  // namespace

void setDataFolders(std::vector<std::string> list) {
  folders() = std::move(list);
}

const std::vector<std::string>& dataFolders() {
  return folders();
}

std::string dataFilePath(const std::string& name) {
  std::string path = locate(name);
  return path.empty() ? name : path;
}

std::FILE* openDataFile(const char* name) {
  return openForReading(dataFilePath(name).c_str());
}

bool dataFileFound(const std::string& name) {
  return !locate(name).empty();
}

}  // namespace dos
