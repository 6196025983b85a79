// SPDX-License-Identifier: MIT
// The PC speaker through SDL audio. Without an audio device it stays silent; the audio libraries
// say nothing on standard error meanwhile.
#pragma once

#include <SDL.h>

#include <atomic>
#include <string>

#include "machine/host/square_wave.h"

namespace machine::host {

class SpeakerAudio {
 public:
  SpeakerAudio() = default;
  ~SpeakerAudio();
  SpeakerAudio(const SpeakerAudio&) = delete;
  SpeakerAudio& operator=(const SpeakerAudio&) = delete;

  // Starts SDL audio and opens the device; false (and silence from then on) when there is none,
  // with the reason in `error`.
  bool open(std::string* error);
  void close();
  // 0 silences the speaker. `now` is the host's clock in µs.
  void setFrequency(unsigned hz, int64_t now);
  // Lets the device go after a while of silence, so that a quiet program has no audio thread
  // waking up; it comes back with the next tone.
  void idle(int64_t now);
  // When idle will let the device go (µs of the host's clock); INT64_MAX while it keeps it.
  int64_t letGoTime() const;

 private:
  static void callback(void* self, Uint8* stream, int length);
  bool openDevice();

  bool available_ = false;
  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
  bool playing_ = false;
  int64_t silentSince_ = 0;
  std::atomic<unsigned> hz_{0};  // read by the audio thread
  SquareWave wave_;              // touched by the audio thread only
};

}  // namespace machine::host
