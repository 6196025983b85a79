#include "machine/host/sdl/screenshot_key.h"

#include <cstdio>

namespace machine::host {
namespace {

constexpr int64_t kMessageShown = 2000000;  // µs

}  // namespace

void ScreenshotKey::take(const Frame& frame, SDL_Window* window, int64_t now) {
  if (!save_) return;
  const SavedScreenshot saved = save_(frame);
  std::string message;
  if (saved.ok) {
    message = "saved " + saved.name;
  } else {
    message = "cannot save " + saved.name + ": " + saved.error;
    std::fprintf(stderr, "%s: cannot save the screenshot %s: %s\n", programName_.c_str(), saved.name.c_str(),
                 saved.error.c_str());
  }
  if (window == nullptr) return;
  if (messageUntil_ < 0) title_ = SDL_GetWindowTitle(window);
  SDL_SetWindowTitle(window, message.c_str());
  messageUntil_ = now + kMessageShown;
}

void ScreenshotKey::update(SDL_Window* window, int64_t now) {
  if (messageUntil_ < 0 || now < messageUntil_) return;
  if (window != nullptr) SDL_SetWindowTitle(window, title_.c_str());
  messageUntil_ = -1;
}

}  // namespace machine::host
