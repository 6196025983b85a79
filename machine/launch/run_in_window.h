// SPDX-License-Identifier: MIT
// Runs a program in a real window: SDL2 for the display, the pointer, the keyboard and the speaker.
#pragma once

#include <string>

#include "machine/host/sdl/window_options.h"

namespace machine::launch {

// A recording of the session's input as a scenario (see record/session_recorder.h).
struct RecordingRequest {
  std::string path;    // "" for none
  std::string header;  // the program and its version, for the file's first line
};

// Opens SDL, runs the entry on the machine and returns its exit status. Closing the window, SIGINT
// and SIGTERM end the program at once with status 0. When no window can be had, or the recording's
// file cannot be made, writes one line naming the cause to standard error and returns 1.
int runInWindow(const char* programName, int (*entry)(), const host::WindowOptions& options = {},
                const RecordingRequest& recording = {});

}  // namespace machine::launch
