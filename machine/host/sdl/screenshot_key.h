// SPDX-License-Identifier: MIT
// The screenshot key of the window: PrintScreen saves the page through the window's screenshot
// writer (see WindowOptions) and the window's title says so for two seconds. Shift+PrintScreen
// starts a capture of what the window shows (the title says "capturing NAME" meanwhile), pressed
// again it stops and saves it. The program never sees the key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "machine/host/host.h"
#include "machine/host/sdl/window_options.h"

namespace machine::host {

class ScreenshotKey {
 public:
  ScreenshotKey(std::string programName, std::function<SavedScreenshot(const Frame&)> save,
                std::function<std::unique_ptr<FrameCapture>(SavedScreenshot*)> startCapture = nullptr)
      : programName_(std::move(programName)),
        save_(std::move(save)),
        startCapture_(std::move(startCapture)) {}
  ~ScreenshotKey();

  static bool isKey(const SDL_KeyboardEvent& key) { return key.keysym.scancode == SDL_SCANCODE_PRINTSCREEN; }

  // Saves the frame the machine shows (`now` in µs of the host's clock); a failure also goes to
  // standard error.
  void take(const Frame& frame, SDL_Window* window, int64_t now);
  // Shift+PrintScreen: starts a capture with the frame the machine shows, or stops the one running.
  void toggleCapture(const Frame& frame, SDL_Window* window, int64_t now);
  // The window has shown `frame`: the capture takes it.
  void shown(const Frame& frame, SDL_Window* window, int64_t now);
  // The window goes away: a capture running is saved.
  void stopCapture(SDL_Window* window, int64_t now);
  // Gives the window its title back once the message has been shown long enough.
  void update(SDL_Window* window, int64_t now);
  // When the title goes back (µs of the host's clock); INT64_MAX while no message shows.
  int64_t messageEnd() const { return messageUntil_ < 0 ? INT64_MAX : messageUntil_; }

 private:
  void say(const std::string& message, SDL_Window* window, int64_t until);
  void endCapture(SDL_Window* window, int64_t now);

  std::string programName_;
  std::function<SavedScreenshot(const Frame&)> save_;
  std::function<std::unique_ptr<FrameCapture>(SavedScreenshot*)> startCapture_;
  std::unique_ptr<FrameCapture> capture_;  // the capture running, if one is
  std::string captureName_;
  std::string title_;          // the window's own title while a message shows
  int64_t messageUntil_ = -1;  // -1: no message
};

}  // namespace machine::host
