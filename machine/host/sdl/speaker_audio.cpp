// SPDX-License-Identifier: MIT
#include "machine/host/sdl/speaker_audio.h"

#include <dlfcn.h>

namespace machine::host {
namespace {

constexpr int64_t kKeepDevice = 3000000;  // µs of silence before the device is let go

// The ALSA library writes every failed lookup of a card to standard error (eight lines at each
// start on a machine without one). SDL loads it at run time, so it is loaded here first, when it is
// there, and given a handler that keeps quiet; SDL's own error text says what went wrong.
void quietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&quietAlsaErrors);
  // Stays loaded: SDL's own dlopen gets this copy, with the handler in place.
}

}  // namespace

SpeakerAudio::~SpeakerAudio() {
  close();
}

bool SpeakerAudio::open(std::string* error) {
  if (available_) return true;
  silenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  if (!openDevice()) {
    *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  available_ = true;
  return true;
}

bool SpeakerAudio::openDevice() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SpeakerAudio::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  sampleRate_ = have.freq;
  playing_ = false;  // devices open paused
  return true;
}

void SpeakerAudio::close() {
  if (!available_) return;
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  available_ = false;
  playing_ = false;
}

void SpeakerAudio::setFrequency(unsigned hz, int64_t now) {
  hz_.store(hz, std::memory_order_relaxed);
  if (!available_) return;
  const bool audible = hz != 0 && hz <= kHighestAudible;
  if (audible && device_ == 0 && !openDevice()) return;
  if (audible != playing_ && device_ != 0) {
    playing_ = audible;
    SDL_PauseAudioDevice(device_, audible ? 0 : 1);
  }
  if (!audible) silentSince_ = now;
}

void SpeakerAudio::idle(int64_t now) {
  if (device_ != 0 && !playing_ && now - silentSince_ > kKeepDevice) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
}

int64_t SpeakerAudio::letGoTime() const {
  return device_ != 0 && !playing_ ? silentSince_ + kKeepDevice + 1 : INT64_MAX;
}

void SpeakerAudio::callback(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<SpeakerAudio*>(self);
  speaker->wave_.fill(reinterpret_cast<int16_t*>(stream), length / int(sizeof(int16_t)),
                      speaker->hz_.load(std::memory_order_relaxed), speaker->sampleRate_, kSpeakerAmplitude);
}

}  // namespace machine::host
