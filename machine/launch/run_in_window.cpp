// SPDX-License-Identifier: MIT
#include "machine/launch/run_in_window.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "machine/dos/program.h"
#include "machine/host/sdl/quit_signals.h"
#include "machine/host/sdl/sdl_host.h"
#include "machine/launch/screenshot.h"
#include "machine/launch/window_capture.h"
#include "machine/scenario/session_recorder.h"

namespace machine::launch {

using host::installQuitSignals;
using host::quitSignalled;
using host::SdlHost;
using scenario::SessionRecorder;

int runInWindow(const char* programName, int (*entry)(), const host::WindowOptions& options,
                const RecordingRequest& recording) {
  installQuitSignals();
  // PrintScreen saves the screen in the current folder under the program's name and the time;
  host::WindowOptions window = options;
  window.saveScreenshot = [name = std::string(programName)](const host::Frame& frame) {
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    localtime_r(&clock, &local);
    return saveScreenshot(frame, ".", name, local);
  };
  // Shift+PrintScreen captures what the window shows to a GIF there, named the same way.
  window.startCapture = [name = std::string(programName)](host::SavedScreenshot* started) {
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    localtime_r(&clock, &local);
    return WindowCapture::start(".", name, local, started);
  };
  int status;
  {
    SdlHost host(programName, window);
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
    host::install(nullptr);
  }
  return status;
}

}  // namespace machine::launch
