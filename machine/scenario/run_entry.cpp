#include "machine/dos/program.h"
#include "machine/scenario/runner.h"

namespace replay {

Runner::Status Runner::run(int (*entry)()) {
  return run([entry](machine::host::ScriptedHost& host) { return dos::runProgram(host, entry); });
}

}  // namespace replay
