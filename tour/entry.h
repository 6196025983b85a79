// SPDX-License-Identifier: MIT
// The entry of tour: what the program does from start to end. main.cpp and the replay tool call it.
#pragma once

#include "machine/launch/program_info.h"

namespace tour {

int main();

// What the executable tells its command line and window about tour (see program_info.cpp).
extern const machine::launch::ProgramInfo program;

}  // namespace tour
