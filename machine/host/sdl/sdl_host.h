// The host of the programs' own executables: real time, a window, the system pointer and keyboard,
// and the speaker through SDL.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "machine/host/host.h"
#include "machine/host/input_pacing.h"
#include "machine/host/sdl/screenshot_key.h"
#include "machine/host/sdl/sdl_window.h"
#include "machine/host/sdl/speaker_audio.h"
#include "machine/host/sdl/window_options.h"

namespace machine::host {

class SdlHost final : public Host {
 public:
  SdlHost(const char* programName, const WindowOptions& options);
  ~SdlHost() override;

  // Starts SDL's video (and, when there is a device, audio). False, with the cause, when there is
  // no display to open a window on.
  bool start(std::string* error);

  // Host
  void attach(Machine* machine) override { machine_ = machine; }
  int64_t now() override { return startOfDay_ + elapsed(); }
  int64_t midnightEpoch() override { return midnightEpoch_; }
  void service(bool idle) override;
  void sleepUntil(int64_t time) override;
  bool mousePresent() override { return true; }
  void displayOpened(int width, int height) override;
  void displayClosed() override;
  void speaker(unsigned hz) override;
  void writeStandardOutput(const char* data, size_t size) override;

 private:
  int64_t elapsed() const;  // µs of the steady clock since the host was made
  // Hands the waiting SDL events to the machine; true when any input came.
  bool pumpEvents(int64_t t);
  bool holdingEvents(int64_t t);  // the events behind a button change wait (see ButtonHold)
  void handleEvent(const SDL_Event& event, int64_t t);
  void sendModifiers();
  // Presents a frame when the picture changed and a display period has passed since the last.
  void presentIfDue(int64_t t);
  // Blocks until input arrives, a present falls due, or `limit` µs pass; true when events wait.
  bool waitForInput(int64_t t, int64_t limit);
  void checkQuit();
  // Starts the sound, once: after the first frame is shown, or at the first tone when that is sooner.
  void startSpeaker();

  std::string programName_;
  WindowOptions options_;
  Machine* machine_ = nullptr;
  bool videoStarted_ = false;
  int64_t startOfDay_ = 0;  // µs since local midnight when the host was made
  int64_t midnightEpoch_ = 0;
  int64_t startSteady_ = 0;

  SdlWindow window_;
  SpeakerAudio speaker_;
  bool speakerStarted_ = false;
  ScreenshotKey screenshot_;

  int64_t nextPump_ = 0;
  ButtonHold buttonHold_;
  IdleRun idleRun_;
  bool quitRequested_ = false;
  bool quitTaken_ = false;  // the request has ended the program

  // Presenting
  int64_t lastPresent_ = INT64_MIN / 2;
  uint64_t presentedGeneration_ = 0;
  CursorImage presentedCursor_;
  bool mustPresent_ = false;     // the window needs redrawing whatever the frame says
  bool presentPending_ = false;  // the frame changed but the display period has not passed

  // Input state
  Point pointer_{-1, -1};
  unsigned buttons_ = 0;
  uint8_t shiftFlags_ = 0;
  uint8_t lastKeyScan_ = 0;  // scan code of the key whose text comes next
};

}  // namespace machine::host
