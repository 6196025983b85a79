#include "machine/host/sdl/sdl_window.h"

namespace machine::host {
namespace {

constexpr int kTitleBarAllowance = 48;  // room left for the window manager's decorations

void setIcon(SDL_Window* window, const WindowIcon* icon) {
  if (icon == nullptr || icon->argb == nullptr || icon->width <= 0 || icon->height <= 0) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon->argb), icon->width, icon->height, 32,
                                         icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

SdlWindow::~SdlWindow() {
  close();
}

bool SdlWindow::open(const char* title, int modeWidth, int modeHeight, const WindowOptions& options,
                     std::string* error) {
  modeWidth_ = modeWidth;
  modeHeight_ = modeHeight;
  SDL_Rect usable{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const Size size = options.scale > 0
                        ? scaledWindowSize(modeWidth, modeHeight, options.scale)
                        : defaultWindowSize(modeWidth, modeHeight, usable.w, usable.h - kTitleBarAllowance);

  if (window_ != nullptr) {
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
      SDL_SetWindowSize(window_, size.width, size.height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return true;
  }

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (window_ == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  setIcon(window_, options.icon);
  // No vsync: presenting must never hold the program up; frames are paced by the host instead.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    *error = SDL_GetError();
    close();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  displayChanged();
  return true;
}

void SdlWindow::close() {
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  enlarged_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  textureWidth_ = textureHeight_ = 0;
  enlargedWidth_ = enlargedHeight_ = 0;
}

View SdlWindow::view() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return fitView(modeWidth_, modeHeight_, w, h);
}

bool SdlWindow::prepareEnlarged(int width, int height) {
  if (enlarged_ != nullptr && enlargedWidth_ == width && enlargedHeight_ == height) return true;
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  enlarged_ = nullptr;
  enlargedWidth_ = enlargedHeight_ = 0;
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (enlarged_ == nullptr) return false;
  SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  enlargedWidth_ = width;
  enlargedHeight_ = height;
  return true;
}

void SdlWindow::present(const Frame& frame) {
  if (renderer_ == nullptr) return;
  SDL_Texture* source = nullptr;
  SDL_Rect dst{};
  if (frame.width > 0 && frame.height > 0 && frame.pixels != nullptr) {
    if (texture_ == nullptr || textureWidth_ != frame.width || textureHeight_ != frame.height) {
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   frame.width, frame.height);
      textureWidth_ = frame.width;
      textureHeight_ = frame.height;
    }
    if (texture_ != nullptr) {
      void* locked = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(texture_, nullptr, &locked, &pitch) == 0) {
        if (pitch == frame.width * 4) {
          composeFrame(frame, static_cast<uint32_t*>(locked));
        } else {
          pixels_.resize(size_t(frame.width) * size_t(frame.height));
          composeFrame(frame, pixels_.data());
          for (int y = 0; y < frame.height; ++y) {
            SDL_memcpy(static_cast<uint8_t*>(locked) + size_t(y) * size_t(pitch),
                       pixels_.data() + size_t(y) * size_t(frame.width), size_t(frame.width) * 4);
          }
        }
        SDL_UnlockTexture(texture_);
      }
      modeWidth_ = frame.width;
      modeHeight_ = frame.height;
      const View v = view();
      dst = {v.picture.x, v.picture.y, v.picture.width, v.picture.height};
      source = texture_;
      if (v.smooth && prepareEnlarged(frame.width * v.scaleX, frame.height * v.scaleY)) {
        // A sharp scale: whole-number enlargement first (nearest), the smooth final step below.
        SDL_SetRenderTarget(renderer_, enlarged_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        source = enlarged_;
      }
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (source != nullptr) SDL_RenderCopy(renderer_, source, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::toggleFullscreen() {
  if (window_ == nullptr) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Point SdlWindow::toScreen(int windowX, int windowY) const {
  if (window_ == nullptr || renderer_ == nullptr) return {};
  // Window positions are in the window's units; the picture is placed in output pixels.
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (ww <= 0 || wh <= 0) return {};
  const int x = int(int64_t(windowX) * ow / ww), y = int(int64_t(windowY) * oh / wh);
  return areaToScreen(view().picture, modeWidth_, modeHeight_, x, y);
}

void SdlWindow::displayChanged() {
  SDL_DisplayMode mode{};
  int rate = 60;
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : -1;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    rate = mode.refresh_rate;
  }
  refreshPeriod_ = 1000000 / rate;
}

}  // namespace machine::host
