// How a program's window starts: chosen on the command line.
#pragma once

#include <functional>
#include <string>

#include "machine/host/host.h"
#include "machine/host/window_icon.h"

namespace machine::host {

// What saving a screenshot gave.
struct SavedScreenshot {
  bool ok = false;
  std::string name;   // the file name within the folder (also on failure: the name it would have had)
  std::string error;  // why it failed
};

struct WindowOptions {
  bool fullscreen = false;           // start in full screen
  int scale = 0;                     // whole multiple of the mode's picture; 0: the largest that fits
  const WindowIcon* icon = nullptr;  // none: the system's default
  // Saves what the program shows as a picture file, for the screenshot key; none: the key does nothing.
  std::function<SavedScreenshot(const Frame& frame)> saveScreenshot;
};

}  // namespace machine::host
