// The PC speaker through SDL audio. Without an audio device it stays silent and reports nothing.
#pragma once

#include <SDL.h>

#include <atomic>

#include "machine/host/sdl/square_wave.h"

namespace machine::host {

class SpeakerAudio {
 public:
  SpeakerAudio() = default;
  ~SpeakerAudio();
  SpeakerAudio(const SpeakerAudio&) = delete;
  SpeakerAudio& operator=(const SpeakerAudio&) = delete;

  // Opens the audio device; false (and silence from then on) when there is none.
  bool open();
  void close();
  // 0 silences the speaker.
  void setFrequency(unsigned hz);

 private:
  static void callback(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
  bool playing_ = false;
  std::atomic<unsigned> hz_{0};  // read by the audio thread
  SquareWave wave_;              // touched by the audio thread only
};

}  // namespace machine::host
