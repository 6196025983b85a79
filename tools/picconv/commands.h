// SPDX-License-Identifier: MIT
// picconv's commands: to-png, from-png and --info.
#pragma once

#include <cstdio>

#include "tools/picconv/command_line.h"

namespace picconv {

// Runs a parsed command; returns the exit status (0 done, 1 a file refused or not read or written).
// Facts go to `out`, the one line naming the file and the reason to `err`.
int runCommand(const Options& options, std::FILE* out, std::FILE* err);

// The whole tool: parses the command line (status 2 when it makes no sense) and runs it.
int picconvMain(int argc, const char* const* argv);

}  // namespace picconv
