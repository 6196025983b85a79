// SPDX-License-Identifier: MIT
// Animated GIFs through giflib, written as the pictures come: each picture is compared with the
// one before, an unchanged one only lengthens the frame shown, and a changed one is stored as the
// smallest rectangle that holds its changes, drawn over what is shown. The first picture's palette
// is the global colour table; the animation loops forever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "machine/host/changed_area.h"
#include "machine/host/host.h"

namespace machine::host::gif {

// One picture of the animation: a colour number per pixel, row by row, and its palette.
struct Picture {
  int width = 0, height = 0;
  const uint8_t* pixels = nullptr;
  const Rgb8* palette = nullptr;
  int colours = 0;  // palette entries: a power of two from 2 to 256
};

// Where the file's bytes go, in order; false when they cannot be written.
using ByteSink = std::function<bool(const uint8_t* data, size_t size)>;

class AnimationWriter {
 public:
  // Frames are shown at least this long (centiseconds): viewers slow shorter ones down to 10 cs, so a
  // picture that would show for less is left out and the next one takes its time.
  static constexpr int kShortestDelay = 2;

  explicit AnimationWriter(ByteSink sink);
  ~AnimationWriter();
  AnimationWriter(const AnimationWriter&) = delete;
  AnimationWriter& operator=(const AnimationWriter&) = delete;

  // The picture shown from `time` (µs since the animation started) on; the first one is shown from
  // 0, whatever its time. `area`, when given, holds every pixel in which the picture may differ from
  // the one added before (a hint that spares comparing the rest). The first picture fixes the size
  // and the global colour table; a later one of another size is refused. False, with error() set, on
  // a refused picture or a failed write; nothing more is written then.
  bool add(const Picture& picture, int64_t time, const Rect* area = nullptr);
  // Ends the animation at `time` (µs): the last picture is shown until then, and the file is closed.
  bool finish(int64_t time);

  bool started() const { return gif_ != nullptr || finished_; }
  const std::string& error() const { return error_; }
  uint64_t bytesWritten() const { return output_.bytes; }
  int framesWritten() const { return frames_; }

  // giflib's way out: hands encoded bytes to the sink and counts them.
  bool takeBytes(const uint8_t* data, int size);

 private:
  struct Copy {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<Rgb8> palette;
  };

  bool start(const Picture& picture);
  bool writePending(int64_t delay);
  bool writeFrame(const Rect& rect, int delay, bool localColours);
  bool fail(const std::string& what);
  bool failGif();  // fails with giflib's reason

  // What giflib writes through.
  struct Output {
    ByteSink sink;
    uint64_t bytes = 0;
    bool closed = false;  // set when an unfinished file is abandoned: nothing more goes out
  };

  Output output_;
  void* gif_ = nullptr;  // GifFileType while the file is open
  bool finished_ = false, failed_ = false;
  std::string error_;
  int frames_ = 0;

  std::vector<Rgb8> global_;  // the global colour table
  Copy shown_;                // what the frames written so far show (empty before the first)
  Copy pending_;              // the picture waiting for its delay
  int64_t pendingStart_ = 0;  // centiseconds at which the pending picture starts to show
  Rect shownSearch_;          // where the pending picture may differ from what is shown
  std::vector<uint8_t> row_;  // one row handed to giflib, which changes the row it is given
};

}  // namespace machine::host::gif
