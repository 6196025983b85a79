// SPDX-License-Identifier: MIT
// Reading a whole input file and writing an output file safely.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picconv {

// The file's bytes. Refuses (false, with the reason) what is not a regular file or is larger than
// `limit` bytes; never waits on a pipe or a device.
bool readWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>* out, std::string* error);

// Saves the bytes the way the programs save their files: `path` holds either its old content or
// all of the new.
bool saveFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

}  // namespace picconv
