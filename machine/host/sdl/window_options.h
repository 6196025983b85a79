// How a program's window starts: chosen on the command line.
#pragma once

#include "machine/host/window_icon.h"

namespace machine::host {

struct WindowOptions {
  bool fullscreen = false;           // start in full screen
  int scale = 0;                     // whole multiple of the mode's picture; 0: the largest that fits
  const WindowIcon* icon = nullptr;  // none: the system's default
};

}  // namespace machine::host
