// The screenshot key of the window: PrintScreen saves the page through the window's screenshot
// writer (see WindowOptions) and the window's title says so for two seconds. The program never sees
// the key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "machine/host/host.h"
#include "machine/host/sdl/window_options.h"

namespace machine::host {

class ScreenshotKey {
 public:
  ScreenshotKey(std::string programName, std::function<SavedScreenshot(const Frame&)> save)
      : programName_(std::move(programName)), save_(std::move(save)) {}

  static bool isKey(const SDL_KeyboardEvent& key) { return key.keysym.scancode == SDL_SCANCODE_PRINTSCREEN; }

  // Saves the frame the machine shows (`now` in µs of the host's clock); a failure also goes to
  // standard error.
  void take(const Frame& frame, SDL_Window* window, int64_t now);
  // Gives the window its title back once the message has been shown long enough.
  void update(SDL_Window* window, int64_t now);

 private:
  std::string programName_;
  std::function<SavedScreenshot(const Frame&)> save_;
  std::string title_;          // the window's own title while a message shows
  int64_t messageUntil_ = -1;  // -1: no message
};

}  // namespace machine::host
