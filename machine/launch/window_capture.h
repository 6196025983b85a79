// SPDX-License-Identifier: MIT
// The capture key's animation: what the window shows, as a GIF under a fresh name in the program's
// folder, encoded as the frames come.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "machine/dos/file_access.h"
#include "machine/formats/frame_animation.h"
#include "machine/host/sdl/window_options.h"

namespace machine::launch {

class WindowCapture final : public host::FrameCapture {
 public:
  // Claims PROGRAM-YYYYMMDD-HHMMSS.gif (or -2, -3, ...) in `folder` for the local time `when` and
  // opens its temporary file; null, with the reason in `started`, when it cannot.
  static std::unique_ptr<host::FrameCapture> start(const std::string& folder, const std::string& program,
                                                   const std::tm& when, host::SavedScreenshot* started);

  // host::FrameCapture. The animation's time starts at the first frame; it stops by itself at 30
  // minutes or 200 MB, and finish() then says so in the result's `error` with `ok` set.
  bool add(const host::Frame& frame, int64_t now) override;
  host::SavedScreenshot finish(int64_t now) override;

 private:
  WindowCapture(std::string path, std::string name);
  void end(int64_t time, const char* why);

  std::string path_, name_;
  dos::FileReplacement file_;
  int writeError_ = 0;  // errno of a failed write
  host::gif::FrameAnimation gif_;
  int64_t start_ = -1;   // host time of the first frame
  bool ended_ = false;   // no more frames go in
  std::string stopped_;  // why it ended by itself
  std::string error_;    // why it failed
};

}  // namespace machine::launch
