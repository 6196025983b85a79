// SPDX-License-Identifier: MIT
// An animated GIF of what the user sees: the machine's frames, each the page through its palette
// with the mouse cursor drawn over it as the window draws it (or without the cursor), encoded as
// they come.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/formats/gif_animation.h"
#include "machine/host/host.h"

namespace machine::host::gif {

class FrameAnimation {
 public:
  // The bounds of one animation: a capture or a replay's GIF stops there, with a message.
  static constexpr int64_t kLongest = 30LL * 60 * 1000000;    // µs of the session
  static constexpr uint64_t kLargest = 200ULL * 1000 * 1000;  // bytes of the file

  FrameAnimation(ByteSink sink, bool withCursor) : writer_(std::move(sink)), withCursor_(withCursor) {}

  // What `frame` shows, from `time` (µs since the animation started) on. `frame.changed` holds what
  // changed since the frame added before (the machine's frameShown() after each add). A frame
  // without a graphics screen adds nothing: the picture before goes on showing. False, with
  // error(), when the picture cannot be written.
  bool add(const Frame& frame, int64_t time);
  // Ends the animation: the last picture shows until `time`.
  bool finish(int64_t time) { return writer_.finish(time); }

  bool started() const { return writer_.started(); }  // a picture has been added
  bool full() const { return writer_.bytesWritten() >= kLargest; }
  const std::string& error() const { return writer_.error(); }
  uint64_t bytesWritten() const { return writer_.bytesWritten(); }

 private:
  AnimationWriter writer_;
  bool withCursor_;
  std::vector<uint8_t> pixels_;
  std::vector<Rgb8> palette_;
  CursorImage lastCursor_;
};

}  // namespace machine::host::gif
