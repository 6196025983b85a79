#include "machine/launch/run_in_window.h"

#include <cstdio>
#include <optional>
#include <string>

#include "machine/dos/program.h"
#include "machine/host/sdl/quit_signals.h"
#include "machine/host/sdl/sdl_host.h"
#include "machine/scenario/session_recorder.h"

namespace machine::host {

int runWithSdl(const char* programName, int (*entry)(), const WindowOptions& options,
               const RecordingRequest& recording) {
  installQuitSignals();
  int status;
  {
    SdlHost host(programName, options);
    std::string error;
    if (!host.start(&error)) {
      std::fprintf(stderr, "%s: cannot open a window: %s\n", programName, error.c_str());
      return 1;
    }
    // The recorder stands between the machine and the window; a signal stops the recording.
    std::optional<SessionRecorder> recorder;
    if (!recording.path.empty()) {
      recorder.emplace(host, recording.header, quitSignalled);
      if (!recorder->open(recording.path, &error)) {
        std::fprintf(stderr, "%s: cannot record the session: %s\n", programName, error.c_str());
        return 1;
      }
    }
    if (recorder) {
      status = dos::runProgram(*recorder, entry);
      if (!recorder->finish(status, &error))
        std::fprintf(stderr, "%s: could not finish the recording: %s\n", programName, error.c_str());
    } else {
      status = dos::runProgram(host, entry);
    }
    // Whatever runs after this (static destructors) must not reach the host that is going away.
    install(nullptr);
  }
  return status;
}

}  // namespace machine::host
