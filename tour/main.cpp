// SPDX-License-Identifier: MIT
// tour in a window of its own.
#include "machine/launch/launch_program.h"
#include "tour/entry.h"

int main(int argc, char** argv) {
  return machine::launch::launchProgram(argc, argv, tour::program);
}
