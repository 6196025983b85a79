// SPDX-License-Identifier: MIT
// How a program's window starts: chosen on the command line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// An animation of what the window shows, made by the capture key: each frame goes in as it is
// shown, and the file takes its name at the end.
class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  // The frame shown from `now` (µs of the host's clock) on. False once the capture has ended by
  // itself, at a bound or on a failure; finish() then says how.
  virtual bool add(const Frame& frame, int64_t now) = 0;
  // Ends the capture at `now` (at once when it has already ended) and puts the file in place.
  virtual SavedScreenshot finish(int64_t now) = 0;
};

struct WindowOptions {
  bool fullscreen = false;           // start in full screen
  int scale = 0;                     // whole multiple of the mode's picture; 0: the largest that fits
  const WindowIcon* icon = nullptr;  // none: the system's default
  // Saves what the program shows as a picture file, for the screenshot key; none: the key does nothing.
  std::function<SavedScreenshot(const Frame& frame)> saveScreenshot;
  // Starts a capture for the capture key under a fresh name (`started` says which, or why there is
  // none: a null result); none: the key does nothing.
  std::function<std::unique_ptr<FrameCapture>(SavedScreenshot* started)> startCapture;
};

}  // namespace machine::host
