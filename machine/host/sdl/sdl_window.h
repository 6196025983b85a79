// SPDX-License-Identifier: MIT
// The program's window: the page enlarged as view_geometry says (whole-number scales, or a sharp
// scale), centred on black, the system pointer hidden over it. Drawn into the window's own surface,
// and only where the picture changed: the changed area of the page and the cursor's old and new
// squares.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/host/compose_frame.h"
#include "machine/host/host.h"
#include "machine/host/sdl/picture_scaler.h"
#include "machine/host/sdl/view_geometry.h"
#include "machine/host/sdl/window_options.h"

namespace machine::host {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window for a mode, or resizes the open one to the mode's size (the options' scale, else
  // the default size). False, with the cause in `error`, when no window can be had.
  bool open(const char* title, int modeWidth, int modeHeight, const WindowOptions& options,
            std::string* error);
  void close();
  bool isOpen() const { return window_ != nullptr; }
  SDL_Window* handle() const { return window_; }

  // Shows the frame: what changed since the last present (frame.changed and the cursor), or all of
  // it when `whole` or when the window or the mode changed since.
  void present(const Frame& frame, bool whole);
  void toggleFullscreen();
  // The screen pixel under a window position.
  Point toScreen(int windowX, int windowY) const;
  // Microseconds between two refreshes of the display the window is on.
  int64_t refreshPeriod() const { return refreshPeriod_; }
  // The window may be on another display now: looks its refresh rate up again.
  void displayChanged();

 private:
  View view() const;  // in window pixels
  void drawWhole(const Frame& frame, SDL_Surface* target);

  SDL_Window* window_ = nullptr;
  int modeWidth_ = 0, modeHeight_ = 0;
  int64_t refreshPeriod_ = 1000000 / 60;

  SDL_Surface* shown_ = nullptr;  // the window surface the last present drew into, and its size
  int shownWidth_ = 0, shownHeight_ = 0;
  SDL_Surface* conversion_ = nullptr;  // 32-bit stand-in when the window surface has another depth
  // The composed page at mode size, in the target's pixel format, as the window shows it.
  std::vector<uint32_t> picture_;
  int pictureWidth_ = 0, pictureHeight_ = 0;
  CursorImage shownCursor_;  // the cursor as the window shows it
  PictureScaler scaler_;
  std::vector<Rect> parts_;
  std::vector<SDL_Rect> updates_;
};

}  // namespace machine::host
