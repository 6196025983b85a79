// SPDX-License-Identifier: MIT
// cutedit in a window of its own.
#include "cutedit/entry.h"
#include "machine/launch/launch_program.h"

int main(int argc, char** argv) {
  return machine::launch::launchProgram(argc, argv, cutedit::program);
}
