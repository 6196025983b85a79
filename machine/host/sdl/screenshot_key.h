// The screenshot key of the window: PrintScreen saves the page as a PNG in the current folder and
// the window's title says so for two seconds. The program never sees the key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "machine/host/host.h"

namespace machine::host {

class ScreenshotKey {
 public:
  explicit ScreenshotKey(std::string programName) : programName_(std::move(programName)) {}

  static bool isKey(const SDL_KeyboardEvent& key) { return key.keysym.scancode == SDL_SCANCODE_PRINTSCREEN; }

  // Saves the frame the machine shows (`now` in µs of the host's clock); a failure also goes to
  // standard error.
  void take(const Frame& frame, SDL_Window* window, int64_t now);
  // Gives the window its title back once the message has been shown long enough.
  void update(SDL_Window* window, int64_t now);
  // When the title goes back (µs of the host's clock); INT64_MAX while no message shows.
  int64_t messageEnd() const { return messageUntil_ < 0 ? INT64_MAX : messageUntil_; }

 private:
  std::string programName_;
  std::string title_;          // the window's own title while a message shows
  int64_t messageUntil_ = -1;  // -1: no message
};

}  // namespace machine::host
