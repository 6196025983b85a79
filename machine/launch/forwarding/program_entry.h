// SPDX-License-Identifier: MIT
// Installed as machine/host/entry/program_entry.h, where the program entry was before, so that
// programs written against that place and name still build.
#pragma once

#include "machine/host/entry/program_info.h"
#include "machine/launch/launch_program.h"

namespace machine::host {

inline int runProgram(int argc, char** argv, const ProgramInfo& program) {
  return launch::launchProgram(argc, argv, program);
}

}  // namespace machine::host
