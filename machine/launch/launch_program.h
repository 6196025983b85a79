// SPDX-License-Identifier: MIT
/// \file
/// The launch of the programs' executables: main calls launchProgram with its arguments and the
/// program's description.
#pragma once

#include "machine/launch/program_info.h"

namespace machine::launch {

/// Reads the command line (see command_line.h). --help and --version print their text on standard
/// output and return 0; a usage error prints the error and the usage on standard error and returns
/// 2. Otherwise sets up the data folders, says on standard error when none of the program's data
/// files can be found, runs the program in a window and returns its exit status. With
/// `--replay FILE` it runs the program headless under that scenario instead, and returns the
/// scenario's status: 0 passed, 1 failed, 2 a bad scenario.
int launchProgram(int argc, char** argv, const ProgramInfo& program);

}  // namespace machine::launch
