// SPDX-License-Identifier: MIT
#include "machine/host/sdl/screenshot_key.h"

#include <cstdio>

namespace machine::host {
namespace {

constexpr int64_t kMessageShown = 2000000;        // µs
constexpr int64_t kUntilChanged = INT64_MAX - 1;  // a message that stays until another replaces it

}  // namespace

ScreenshotKey::~ScreenshotKey() {
  stopCapture(nullptr, 0);
}

void ScreenshotKey::say(const std::string& message, SDL_Window* window, int64_t until) {
  if (window == nullptr) return;
  if (messageUntil_ < 0) title_ = SDL_GetWindowTitle(window);
  SDL_SetWindowTitle(window, message.c_str());
  messageUntil_ = until;
}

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
  // While a capture runs, its title comes back after the message.
  say(message, window, now + kMessageShown);
}

void ScreenshotKey::toggleCapture(const Frame& frame, SDL_Window* window, int64_t now) {
  if (capture_) {
    endCapture(window, now);
    return;
  }
  if (!startCapture_) return;
  SavedScreenshot started;
  capture_ = startCapture_(&started);
  if (capture_ && capture_->add(frame, now)) {
    captureName_ = started.name;
    say("capturing " + started.name, window, kUntilChanged);
    return;
  }
  if (capture_) {
    // The first frame already failed: finish says why.
    endCapture(window, now);
    return;
  }
  std::fprintf(stderr, "%s: cannot capture to %s: %s\n", programName_.c_str(), started.name.c_str(),
               started.error.c_str());
  say("cannot capture to " + started.name + ": " + started.error, window, now + kMessageShown);
}

void ScreenshotKey::shown(const Frame& frame, SDL_Window* window, int64_t now) {
  if (capture_ && !capture_->add(frame, now)) endCapture(window, now);
}

void ScreenshotKey::stopCapture(SDL_Window* window, int64_t now) {
  if (capture_) endCapture(window, now);
}

void ScreenshotKey::endCapture(SDL_Window* window, int64_t now) {
  const SavedScreenshot saved = capture_->finish(now);
  capture_.reset();
  std::string message;
  if (saved.ok) {
    message = "saved " + saved.name;
    // A capture that stopped by itself (a bound) says why, also on standard error.
    if (!saved.error.empty()) {
      message += " (" + saved.error + ")";
      std::fprintf(stderr, "%s: the capture %s stopped: %s\n", programName_.c_str(), saved.name.c_str(),
                   saved.error.c_str());
    }
  } else {
    message = "cannot save " + saved.name + ": " + saved.error;
    std::fprintf(stderr, "%s: cannot save the capture %s: %s\n", programName_.c_str(), saved.name.c_str(),
                 saved.error.c_str());
  }
  if (window == nullptr) return;
  // The title the capture replaced, then this message for two seconds.
  say(message, window, now + kMessageShown);
}

void ScreenshotKey::update(SDL_Window* window, int64_t now) {
  if (messageUntil_ < 0 || now < messageUntil_) return;
  if (capture_) {
    // Back to the capture's own message, which stays while it runs.
    if (window != nullptr) SDL_SetWindowTitle(window, ("capturing " + captureName_).c_str());
    messageUntil_ = kUntilChanged;
    return;
  }
  if (window != nullptr) SDL_SetWindowTitle(window, title_.c_str());
  messageUntil_ = -1;
}

}  // namespace machine::host
