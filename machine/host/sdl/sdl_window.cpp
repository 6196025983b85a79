// SPDX-License-Identifier: MIT
#include "machine/host/sdl/sdl_window.h"

namespace machine::host {
namespace {

// Keeps one SDL window and paints frames into its surface. A present picks a 32-bit target,
// decides between a whole redraw and the changed parts, composes those into picture_ at mode size,
// scales them into the target and pushes the touched rectangles to the screen. The surface, its
// size, the cursor and the picture of the last present are kept to tell whether a partial redraw
// is enough. Pointer positions are mapped back with the mode size that open or present stored
// last.
constexpr int kTitleBarAllowance = 48;  // room left for the window manager's decorations

// The frame's palette in the pixel format of the surface drawn into.
ColourTable coloursFor(const Frame& frame, const SDL_PixelFormat* format) {
  ColourTable t;
  for (int i = 0; i < 256; ++i) {
    // The mask folds the index into the palette: with a mask of 15, entry 18 gets colour 2.
    // Without a palette every entry is black.
    const Rgb8 c = frame.palette != nullptr ? frame.palette[i & frame.colourMask] : Rgb8{0, 0, 0};
    t.word[i] = SDL_MapRGB(format, c.r, c.g, c.b);
  }
  return t;
}

void setIcon(SDL_Window* window, const WindowIcon* icon) {
  if (icon == nullptr || icon->argb == nullptr || icon->width <= 0 || icon->height <= 0) return;
  // The surface borrows the icon's pixels instead of copying them, so freeing it leaves them
  // alone.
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
  // If both queries fail, the 1024 by 768 set above stays, which leaves 720 lines under the title
  // bar allowance.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const Size size = options.scale > 0
                        ? scaledWindowSize(modeWidth, modeHeight, options.scale)
                        : defaultWindowSize(modeWidth, modeHeight, usable.w, usable.h - kTitleBarAllowance);

  if (window_ != nullptr) {
    // A fullscreen window keeps its size; the next present fits the new mode into it.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
      SDL_SetWindowSize(window_, size.width, size.height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return true;
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (window_ == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  setIcon(window_, options.icon);
  // Asked for here so that a window that cannot be drawn into fails the open, not a later present.
  if (SDL_GetWindowSurface(window_) == nullptr) {
    *error = SDL_GetError();
    close();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  displayChanged();
  return true;
}

void SdlWindow::close() {
  if (conversion_ != nullptr) SDL_FreeSurface(conversion_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  conversion_ = nullptr;
  window_ = nullptr;
  // The window's surface went with the window. Forgetting it forces a whole redraw even if a later
  // surface gets the same address.
  shown_ = nullptr;
}

View SdlWindow::view() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return fitView(modeWidth_, modeHeight_, w, h);
}

// Clears to black first, which leaves the borders around the picture. picture_ must already have
// the frame's size and the scaler its geometry; present sees to both.
void SdlWindow::drawWhole(const Frame& frame, SDL_Surface* target) {
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return;
  const ColourTable colours = coloursFor(frame, target->format);
  const Rect all{0, 0, frame.width, frame.height};
  composeArea(frame, colours, all, picture_.data(), size_t(frame.width));
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  scaler_.scale(picture_.data(), size_t(frame.width), all, static_cast<uint8_t*>(target->pixels),
                size_t(target->pitch));
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

void SdlWindow::present(const Frame& frame, bool whole) {
  if (window_ == nullptr) return;
  // Fetched anew for each present, because SDL replaces the surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  // The drawing is done in 32-bit pixels; a window of another depth gets them converted.
  SDL_Surface* target = surface;
  if (surface->format->BytesPerPixel != 4) {
    if (conversion_ == nullptr || conversion_->w != surface->w || conversion_->h != surface->h) {
      if (conversion_ != nullptr) SDL_FreeSurface(conversion_);
      conversion_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (conversion_ == nullptr) return;
      // A new conversion surface holds nothing of the earlier picture, so drawing only parts would
      // leave the rest blank.
      whole = true;
    }
    target = conversion_;
  }

  const bool drawable = frame.width > 0 && frame.height > 0 && frame.pixels != nullptr;
  if (drawable) {
    modeWidth_ = frame.width;
    modeHeight_ = frame.height;
  }
  const View place = drawable ? fitView(frame.width, frame.height, surface->w, surface->h) : View{};
  if (surface != shown_ || surface->w != shownWidth_ || surface->h != shownHeight_ ||
      !scaler_.sameGeometry(frame.width, frame.height, place)) {
    scaler_.setGeometry(frame.width, frame.height, place);
    whole = true;
  }
  if (drawable && (pictureWidth_ != frame.width || pictureHeight_ != frame.height)) {
    // One word per mode pixel: 320 by 200 needs 64000. The old contents had another row length and
    // cannot be reused.
    picture_.assign(size_t(frame.width) * size_t(frame.height), 0);
    pictureWidth_ = frame.width;
    pictureHeight_ = frame.height;
    whole = true;
  }
  if (!drawable) whole = true;
  if (!whole) whole = !partsToRedraw(frame, shownCursor_, &parts_);

  updates_.clear();
  if (whole) {
    drawWhole(frame, target);
    updates_.push_back({0, 0, surface->w, surface->h});
  } else {
    const ColourTable colours = coloursFor(frame, target->format);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    // All parts are composed before any is scaled: a blended window pixel also reads picture pixels
    // beside its part.
    for (const Rect& part : parts_) composeArea(frame, colours, part, picture_.data(), size_t(frame.width));
    for (const Rect& part : parts_) {
      // A part can cover no window pixel at all, for instance when the picture is shrunk.
      const Rect shows = scaler_.windowRect(part);
      if (shows.width <= 0 || shows.height <= 0) continue;
      scaler_.scale(picture_.data(), size_t(frame.width), part, static_cast<uint8_t*>(target->pixels),
                    size_t(target->pitch));
      updates_.push_back({shows.x, shows.y, shows.width, shows.height});
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  }
  if (target != surface) {
    // Works on a copy of each rectangle, since SDL_BlitSurface writes the clipped area back into
    // its destination rectangle and updates_ is still needed below.
    for (SDL_Rect r : updates_) SDL_BlitSurface(target, &r, surface, &r);
  }
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (!updates_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, updates_.data(), int(updates_.size()));
  }
  shown_ = surface;
  shownWidth_ = surface->w;
  shownHeight_ = surface->h;
  // The next partsToRedraw compares against this cursor to find the square to restore.
  shownCursor_ = frame.cursor;
}

void SdlWindow::toggleFullscreen() {
  if (window_ == nullptr) return;
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test catches that mode too.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Point SdlWindow::toScreen(int windowX, int windowY) const {
  if (window_ == nullptr) return {};
  // Window positions are in the window's units; the picture is placed in its pixels.
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  if (ww <= 0 || wh <= 0) return {};
  // In a window 800 units and 1600 pixels wide, x 100 becomes 200. The product is taken in 64 bits
  // so it cannot overflow.
  const int x = int(int64_t(windowX) * pw / ww), y = int(int64_t(windowY) * ph / wh);
  return areaToScreen(view().picture, modeWidth_, modeHeight_, x, y);
}

void SdlWindow::displayChanged() {
  SDL_DisplayMode mode{};
  int rate = 60;
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : -1;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    rate = mode.refresh_rate;
  }
  // 60 Hz, also the fallback for an unknown rate, gives 16666; 144 Hz gives 6944.
  refreshPeriod_ = 1000000 / rate;
}

}  // namespace machine::host
