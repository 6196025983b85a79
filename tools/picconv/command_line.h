// SPDX-License-Identifier: MIT
// picconv's command line.
#pragma once

#include <optional>
#include <string>

#include "tools/picconv/system_file.h"

namespace picconv {

enum class Command { help, version, toPng, fromPng, info };

struct Options {
  Command command = Command::help;
  std::string input;
  std::string output;    // empty: to-png writes INPUT.png
  int bitsPerPixel = 0;  // --mode: 4 for 16, 8 for 256, 0 when not given
  std::optional<Kind> kind;
  int frame = -1;  // --frame, -1 when not given
};

extern const char* const kUsage;

// The options, or false with the reason for a command line that does not make sense.
bool parseCommandLine(int argc, const char* const* argv, Options* options, std::string* error);

}  // namespace picconv
