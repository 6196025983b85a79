// SPDX-License-Identifier: MIT
// The host of the programs' own executables: real time, a window, the system pointer and keyboard,
// and the speaker through SDL.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "machine/host/host.h"
#include "machine/host/real_host.h"
#include "machine/host/sdl/key_map.h"
#include "machine/host/sdl/screenshot_key.h"
#include "machine/host/sdl/sdl_window.h"
#include "machine/host/sdl/speaker_audio.h"
#include "machine/host/sdl/window_options.h"

namespace machine::host {

class SdlHost final : public RealHost {
 public:
  SdlHost(const char* programName, const WindowOptions& options);
  ~SdlHost() override;

  // Starts SDL's video (and, when there is a device, audio). False, with the cause, when there is
  // no display to open a window on.
  bool start(std::string* error);

  // Host
  void displayOpened(int width, int height) override;
  void displayClosed() override;
  void speaker(unsigned hz) override;
  void writeStandardOutput(const char* data, size_t size) override;

 private:
  // RealHost
  int64_t elapsed() override;  // µs of the steady clock since the host was made
  void takeEvents(int64_t t) override;
  bool presentAllowed(int64_t t, bool whole) override;
  void show(const Frame& frame, bool whole, int64_t t) override;
  bool waitIdle(int64_t t, int64_t until, bool forPresent) override;
  void nap(int64_t t, int64_t until, bool forPresent) override;
  void checkQuit() override;
  int64_t ownWake(int64_t t) override;
  void afterWait(int64_t t) override;

  void handleEvent(const SDL_Event& event, int64_t t);
  void queueModifiers() { RealHost::queueModifiers(biosShiftFlags(SDL_GetModState())); }
  // Starts the sound, once: after the first frame is shown, or at the first tone when that is sooner.
  void startSpeaker();

  std::string programName_;
  WindowOptions options_;
  bool videoStarted_ = false;
  int64_t startSteady_ = 0;

  SdlWindow window_;
  SpeakerAudio speaker_;
  bool speakerStarted_ = false;
  ScreenshotKey screenshot_;

  bool quitRequested_ = false;
  bool quitTaken_ = false;  // the request has ended the program
  int64_t lastPresent_ = INT64_MIN / 2;
  uint8_t lastKeyScan_ = 0;  // scan code of the key whose text comes next
};

}  // namespace machine::host
