// SPDX-License-Identifier: MIT
// What a replay shows and sounds, made into files as it plays: a GIF time-lapse of the screen, a
// picture every so often of virtual time, and a WAV of the speaker over the same run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/dos/file_access.h"
#include "machine/formats/frame_animation.h"
#include "machine/scenario/movie_options.h"
#include "machine/scenario/runner.h"

namespace machine::scenario {

class SessionMovie final : public Runner::Follower {
 public:
  static constexpr int kSampleRate = 44100;

  // `who` starts the messages on standard error.
  SessionMovie(MovieOptions options, std::string who);

  // Creates the files under temporary names; false, with the reason on standard error, when one
  // cannot be made.
  bool open();

  // Runner::Follower: takes a picture at each point of the GIF's grid of times, of what the screen
  // shows as the clock reaches it (what a `shot` line at that time shows, before other lines of that
  // time change it).
  void follow(int64_t time, machine::host::ScriptedHost& host) override;
  int64_t nextTime() const override;

  // After the run, which stopped at scenario time `end`, with `origin` the host time of scenario
  // time 0: the GIF's last picture shows until `end`, the WAV holds the speaker from 0 to `end`, and
  // both take their names. False, with the reason on standard error, when one could not be made.
  bool finish(int64_t end, const machine::host::ScriptedHost& host, int64_t origin);

 private:
  int64_t gridTime(int64_t index) const { return index * 1000000 / options_.fps; }
  int64_t shownTime(int64_t time) const;
  void endGif(int64_t time, const std::string& why);
  void gifFailed(const std::string& what);
  bool writeWav(const void* data, size_t size);
  bool finishWav(int64_t end, const machine::host::ScriptedHost& host, int64_t origin);

  MovieOptions options_;
  std::string who_;

  dos::FileReplacement gifFile_;
  machine::host::gif::FrameAnimation gif_;
  std::string gifError_;     // why the GIF failed; "" while it is fine
  bool gifRunning_ = false;  // pictures are still being taken
  int64_t nextIndex_ = 0;    // the next point of the grid

  dos::FileReplacement wavFile_;
  std::string wavError_;
};

}  // namespace machine::scenario
