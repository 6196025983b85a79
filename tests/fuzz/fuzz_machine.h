// SPDX-License-Identifier: MIT
// What the harnesses share: one machine under the scripted host in the graphics mode FUZZ_WIDTH
// names (640: 640x480 in 16 colours, 320: 320x200 in 256), the input written as a file in the
// current folder, and FUZZ_CHECK, which stops the run with a report when a promise does not hold.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "machine/dos/program.h"
#include "machine/host/scripted/scripted_host.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

#define FUZZ_CHECK(condition)                                                              \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      std::fprintf(stderr, "%s:%d: promise broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                        \
    }                                                                                      \
  } while (0)

namespace fuzz {

using Bytes = std::vector<uint8_t>;

// Starts the machine in the mode the first time; later calls change nothing.
inline void startMachine(int width) {
  static machine::host::ScriptedHost host;
  static bool started = false;
  if (started) return;
  started = true;
  dos::attachHost(host);
  uikit::mouse = uikit::Mouse{};
  static uikit::Screen screen;
  if (width == 640)
    screen.initVgaHigh();
  else
    screen.initVga256();
}

inline void writeFile(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  FUZZ_CHECK(f != nullptr);
  if (size > 0) FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
  FUZZ_CHECK(std::fclose(f) == 0);
}

// The file's bytes; `exists` tells a missing file from an empty one.
inline Bytes readFile(const char* name, bool* exists = nullptr) {
  Bytes bytes;
  std::FILE* f = std::fopen(name, "rb");
  if (exists) *exists = f != nullptr;
  if (!f) return bytes;
  uint8_t buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  return bytes;
}

// The names in the current folder.
inline std::set<std::string> folderEntries() {
  std::set<std::string> names;
  DIR* d = opendir(".");
  FUZZ_CHECK(d != nullptr);
  while (dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") names.insert(n);
  }
  closedir(d);
  return names;
}

}  // namespace fuzz
