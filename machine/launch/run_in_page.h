// SPDX-License-Identifier: MIT
// Runs a program in a browser page: the web host (emscripten build only).
#pragma once

#include "machine/launch/program_info.h"

namespace machine::launch {

// Runs the program on the machine in the page and returns its exit status; the page shows the end.
// The program's own files come from the page's packed data folder, the user's are in the current
// folder.
int runInPage(const ProgramInfo& program);

}  // namespace machine::launch
