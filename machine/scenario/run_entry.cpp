// SPDX-License-Identifier: MIT
#include "machine/dos/program.h"
#include "machine/scenario/runner.h"

namespace machine::scenario {

// Wraps a plain entry point in dos::runProgram and passes it to the other overload.
Runner::Status Runner::run(int (*entry)()) {
  return run([entry](machine::host::ScriptedHost& host) { return dos::runProgram(host, entry); });
}

}  // namespace machine::scenario
