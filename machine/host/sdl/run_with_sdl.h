// Runs a program in a real window: SDL2 for the display, the pointer, the keyboard and the speaker.
#pragma once

#include "machine/host/sdl/window_options.h"

namespace machine::host {

// Opens SDL, runs the entry on the machine and returns its exit status. Closing the window, SIGINT
// and SIGTERM end the program at once with status 0. When no window can be had, writes one line
// naming the cause to standard error and returns 1.
int runWithSdl(const char* programName, int (*entry)(), const WindowOptions& options = {});

}  // namespace machine::host
