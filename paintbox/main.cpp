// SPDX-License-Identifier: MIT
// paintbox in a window of its own.
#include "machine/launch/launch_program.h"
#include "paintbox/entry.h"

int main(int argc, char** argv) {
  return machine::launch::launchProgram(argc, argv, paintbox::program);
}
