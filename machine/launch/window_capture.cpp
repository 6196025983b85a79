// SPDX-License-Identifier: MIT
#include "machine/launch/window_capture.h"

#include <unistd.h>

#include <cstring>

#include "machine/launch/screenshot.h"

namespace machine::launch {

using host::gif::FrameAnimation;

// The encoder's output callback holds `this` and writes straight into file_, so the object has to
// stay at one address while gif_ can call back. A failed write leaves its errno in writeError_,
// which lets add() and end() report the system's reason instead of the encoder's.
WindowCapture::WindowCapture(std::string path, std::string name)
    : path_(std::move(path)),
      name_(std::move(name)),
      gif_(
          [this](const uint8_t* data, size_t size) {
            writeError_ = file_.write(data, size);
            return writeError_ == 0;
          },
          true) {}

std::unique_ptr<host::FrameCapture> WindowCapture::start(const std::string& folder,
                                                         const std::string& program, const std::tm& when,
                                                         host::SavedScreenshot* started) {
  if (!claimFreshName(folder, program, when, "gif", started)) return nullptr;
  const std::string path = folder + "/" + started->name;
  std::unique_ptr<WindowCapture> capture(new WindowCapture(path, started->name));
  // The name has already been claimed on disk, so a failed open removes the claim too.
  if (const int e = capture->file_.open(path.c_str())) {
    ::unlink(path.c_str());
    started->error = std::strerror(e);
    return nullptr;
  }
  started->ok = true;
  return capture;
}

// ended_ is set before the encoder is closed, so add() refuses frames even when closing fails. A
// null `why` means the caller ended it, and stopped_ stays empty.
void WindowCapture::end(int64_t time, const char* why) {
  ended_ = true;
  if (!gif_.finish(time)) {
    error_ = writeError_ != 0 ? std::strerror(writeError_) : gif_.error();
    return;
  }
  if (why != nullptr) stopped_ = why;
}

bool WindowCapture::add(const host::Frame& frame, int64_t now) {
  if (ended_) return false;
  if (start_ < 0) start_ = now;
  const int64_t time = now - start_;
  // A frame at or past the limit is left out, and the animation is closed at exactly kLongest.
  if (time >= FrameAnimation::kLongest) {
    end(FrameAnimation::kLongest, "it stops at 30 minutes");
    return false;
  }
  if (!gif_.add(frame, time)) {
    ended_ = true;
    error_ = writeError_ != 0 ? std::strerror(writeError_) : gif_.error();
    return false;
  }
  // Tested after the add, so the frame that filled the file is part of it.
  if (gif_.full()) {
    end(time, "it stops at 200 MB");
    return false;
  }
  return true;
}

host::SavedScreenshot WindowCapture::finish(int64_t now) {
  if (!ended_) end(start_ < 0 ? 0 : now - start_, nullptr);
  host::SavedScreenshot result;
  result.name = name_;
  // Only an animation without an error is committed; a failed commit then takes the same cleanup
  // path below.
  if (error_.empty()) {
    if (const int e = file_.commit()) error_ = std::strerror(e);
  }
  if (!error_.empty()) {
    // The claim goes with the failed file.
    file_.discard();
    ::unlink(path_.c_str());
    result.error = error_;
    return result;
  }
  result.ok = true;
  // Empty after an ordinary finish; otherwise the limit that ended the capture, reported together
  // with `ok`.
  result.error = stopped_;
  return result;
}

}  // namespace machine::launch
