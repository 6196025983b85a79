// SPDX-License-Identifier: MIT
#include "machine/dos/program.h"

#include "machine/dos/pc.h"
#include "machine/dos/runtime.h"

namespace dos {

// Installs the host, resets the machine and the run time, and attaches the machine last;
// runProgram then runs the entry and turns a thrown ProgramExit into its status.
void attachHost(machine::host::Host& host) {
  machine::host::install(&host);
  Pc& machine = pc();
  machine.reset(host);
  resetRunTime();
  host.attach(&machine);
}

int runProgram(machine::host::Host& host, int (*entry)()) {
  attachHost(host);
  try {
    return entry();
  } catch (const machine::host::ProgramExit& exit) {
    return exit.status;
  }
}

}  // namespace dos
