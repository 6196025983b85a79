// SPDX-License-Identifier: MIT
#include "machine/launch/run_in_page.h"

#include "machine/dos/data_files.h"
#include "machine/dos/program.h"
#include "machine/host/web/web_host.h"

namespace machine::launch {

// Runs the program in a scope of its own, so that the host is uninstalled and destroyed before
// programEnded receives the exit status.
int runInPage(const ProgramInfo& program) {
  using host::WebHost;
  dos::setDataFolders({WebHost::kPackedDataFolder});
  int status;
  {
    WebHost host;
    status = dos::runProgram(host, program.entry);
    host::install(nullptr);
  }
  WebHost::programEnded(status);
  return status;
}

}  // namespace machine::launch
