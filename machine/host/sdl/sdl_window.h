// The program's window: the page enlarged as view_geometry says (whole-number scales, or a sharp
// scale through an enlarged copy), centred on black, the system pointer hidden over it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/host/host.h"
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

  // Shows the frame (composed into the texture, then scaled into place).
  void present(const Frame& frame);
  void toggleFullscreen();
  // The screen pixel under a window position.
  Point toScreen(int windowX, int windowY) const;
  // Microseconds between two refreshes of the display the window is on.
  int64_t refreshPeriod() const { return refreshPeriod_; }
  // The window may be on another display now: looks its refresh rate up again.
  void displayChanged();

 private:
  View view() const;  // in renderer output pixels
  // The enlarged copy of a sharp scale, made when the size changes; false when the renderer has none.
  bool prepareEnlarged(int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* enlarged_ = nullptr;
  int enlargedWidth_ = 0, enlargedHeight_ = 0;
  int modeWidth_ = 0, modeHeight_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  int64_t refreshPeriod_ = 1000000 / 60;
  std::vector<uint32_t> pixels_;
};

}  // namespace machine::host
