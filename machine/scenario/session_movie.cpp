// SPDX-License-Identifier: MIT
#include "machine/scenario/session_movie.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "machine/formats/wav_sound.h"
#include "machine/host/scripted/speaker_track.h"

namespace machine::scenario {

using machine::host::ScriptedHost;
using machine::host::gif::FrameAnimation;

// Turns a run into two files made in different ways. The GIF grows while the run plays: follow()
// takes pictures at the grid times nextTime() announces, and the encoder's bytes pass through the
// lambda below into gifFile_. The WAV is written in one go by finish(), from the host's speaker
// log. open() has to come first, and neither file is committed before finish(). gifError_ carries
// a GIF failure from the stage where it happened to finish(), which reports it.
SessionMovie::SessionMovie(MovieOptions options, std::string who)
    : options_(std::move(options)),
      who_(std::move(who)),
      gif_(
          [this](const uint8_t* data, size_t size) {
            const int e = gifFile_.write(data, size);
            // Kept at once, so that the system's reason wins over the encoder's own error, which
            // gifFailed() adds only when there is none yet.
            if (e != 0 && gifError_.empty()) gifError_ = options_.gif + ": " + std::strerror(e);
            return e == 0;
          },
          options_.cursor) {}

bool SessionMovie::open() {
  if (!options_.gif.empty()) {
    if (const int e = gifFile_.open(options_.gif.c_str())) {
      std::fprintf(stderr, "%s: cannot write the GIF %s: %s\n", who_.c_str(), options_.gif.c_str(),
                   std::strerror(e));
      return false;
    }
    gifRunning_ = true;
  }
  if (!options_.wav.empty()) {
    if (const int e = wavFile_.open(options_.wav.c_str())) {
      std::fprintf(stderr, "%s: cannot write the WAV %s: %s\n", who_.c_str(), options_.wav.c_str(),
                   std::strerror(e));
      gifFile_.discard();
      return false;
    }
  }
  return true;
}

// Run time divided by the speed: 10 s at speed 4 becomes 2.5 s. Absolute times are rounded, not
// the gaps between pictures, so rounding errors do not add up.
int64_t SessionMovie::shownTime(int64_t time) const {
  return int64_t(std::llround(double(time) / options_.speed));
}

// The WAV needs no calls during the run, so without a running GIF there is no next time.
int64_t SessionMovie::nextTime() const {
  return gifRunning_ ? gridTime(nextIndex_) : ScriptedHost::kNever;
}

// At 10 pictures a second with nextIndex_ 1, a call at 250000 µs adds one picture stamped 100000
// and moves nextIndex_ to 3.
void SessionMovie::follow(int64_t time, ScriptedHost& host) {
  if (!gifRunning_ || time < gridTime(nextIndex_)) return;
  // Every point of the grid passed since the last picture sees what the screen shows now, so the
  // picture starts at the first of them.
  const int64_t at = gridTime(nextIndex_);
  while (gridTime(nextIndex_) <= time) ++nextIndex_;
  if (at >= FrameAnimation::kLongest) {
    endGif(FrameAnimation::kLongest, "it stops at 30 minutes of the run");
    return;
  }
  if (!gif_.add(host.frame(), shownTime(at))) {
    gifFailed(gif_.error());
    return;
  }
  if (host.machine() != nullptr) host.machine()->frameShown();
  if (gif_.full()) endGif(at, "it stops at 200 MB");
}

// Prints nothing: the reason waits in gifError_ for finish().
void SessionMovie::gifFailed(const std::string& what) {
  gifRunning_ = false;
  if (gifError_.empty()) gifError_ = options_.gif + ": " + what;
  gifFile_.discard();
}

// Completes the GIF while the run goes on; clearing gifRunning_ stops further pictures, and the
// file stays uncommitted until finish().
void SessionMovie::endGif(int64_t time, const std::string& why) {
  gifRunning_ = false;
  if (!gif_.finish(shownTime(time))) {
    gifFailed(gif_.error());
    return;
  }
  std::fprintf(stderr, "%s: %s: %s\n", who_.c_str(), options_.gif.c_str(), why.c_str());
}

bool SessionMovie::finish(int64_t end, const ScriptedHost& host, int64_t origin) {
  bool ok = true;
  if (!options_.gif.empty()) {
    if (gifRunning_) {
      gifRunning_ = false;
      if (!gif_.finish(shownTime(std::min(end, FrameAnimation::kLongest)))) {
        const bool nothing = !gif_.started();
        gifFailed(nothing ? "the program showed no graphics screen" : gif_.error());
      }
      if (end > FrameAnimation::kLongest && gifError_.empty())
        std::fprintf(stderr, "%s: %s: it stops at 30 minutes of the run\n", who_.c_str(),
                     options_.gif.c_str());
    }
    // Also reached when the GIF ended early or failed in follow(), so only an empty gifError_ lets
    // it be committed.
    if (gifError_.empty()) {
      if (const int e = gifFile_.commit()) gifError_ = options_.gif + ": " + std::strerror(e);
    }
    if (!gifError_.empty()) {
      gifFile_.discard();
      std::fprintf(stderr, "%s: the GIF is not written: %s\n", who_.c_str(), gifError_.c_str());
      ok = false;
    }
  }
  // The WAV is still made when the GIF failed.
  if (!options_.wav.empty() && !finishWav(end, host, origin)) ok = false;
  return ok;
}

bool SessionMovie::writeWav(const void* data, size_t size) {
  const int e = wavFile_.write(data, size);
  if (e != 0) wavError_ = options_.wav + ": " + std::strerror(e);
  return e == 0;
}

bool SessionMovie::finishWav(int64_t end, const ScriptedHost& host, int64_t origin) {
  if (end > FrameAnimation::kLongest) {
    std::fprintf(stderr, "%s: %s: it stops at 30 minutes of the run\n", who_.c_str(), options_.wav.c_str());
    end = FrameAnimation::kLongest;
  }
  uint8_t header[machine::host::wav::kHeaderSize];
  // The header goes out before the samples, so its count is worked out from the same shortened
  // `end` that bounds the track below.
  machine::host::wav::header(kSampleRate, machine::host::samplesIn(end, kSampleRate), header);
  std::vector<uint8_t> bytes;
  // The log is read in host time, hence the shift by `origin`; a failed header write skips the
  // track.
  bool ok = writeWav(header, sizeof header) &&
            machine::host::speakerTrack(host.speakerLog(), origin, origin + end, kSampleRate,
                                        [&](const int16_t* samples, size_t count) {
                                          bytes.resize(count * 2);
                                          machine::host::wav::toFileOrder(samples, count, bytes.data());
                                          return writeWav(bytes.data(), bytes.size());
                                        });
  if (ok) {
    if (const int e = wavFile_.commit()) {
      wavError_ = options_.wav + ": " + std::strerror(e);
      ok = false;
    }
  }
  if (!ok) {
    wavFile_.discard();
    std::fprintf(stderr, "%s: the WAV is not written: %s\n", who_.c_str(), wavError_.c_str());
  }
  return ok;
}

}  // namespace machine::scenario
