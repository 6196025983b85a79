#include "machine/host/sdl/run_with_sdl.h"

#include <cstdio>
#include <string>

#include "machine/dos/program.h"
#include "machine/host/sdl/quit_signals.h"
#include "machine/host/sdl/sdl_host.h"

namespace machine::host {

int runWithSdl(const char* programName, int (*entry)(), const WindowOptions& options) {
  installQuitSignals();
  int status;
  {
    SdlHost host(programName, options);
    std::string error;
    if (!host.start(&error)) {
      std::fprintf(stderr, "%s: cannot open a window: %s\n", programName, error.c_str());
      return 1;
    }
    status = dos::runProgram(host, entry);
    // Whatever runs after this (static destructors) must not reach the host that is going away.
    install(nullptr);
  }
  return status;
}

}  // namespace machine::host
