// SPDX-License-Identifier: MIT
#include "machine/host/sdl/sdl_host.h"

#include <sched.h>
#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "machine/host/sdl/code_page_437.h"
#include "machine/host/sdl/key_map.h"
#include "machine/host/sdl/quit_signals.h"
#include "machine/host/sdl/x11_late_errors.h"

namespace machine::host {
namespace {

constexpr int64_t kLongestSleep = 4000;  // µs of a sleep between looks at the events
constexpr int64_t kSpinBelow = 150;      // µs of a sleep left to yielding instead of sleeping

int64_t steadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

unsigned machineButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

SdlHost::SdlHost(const char* programName, const WindowOptions& options)
    : programName_(programName),
      options_(options),
      screenshot_(programName, options.saveScreenshot, options.startCapture) {
  startSteady_ = steadyMicros();
  // Short sleeps end close to when they were asked to (the retrace wait relies on it).
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
}

SdlHost::~SdlHost() {
  wakeOnQuitSignal(nullptr);
  screenshot_.stopCapture(nullptr, elapsed());
  speaker_.close();
  window_.close();
  if (videoStarted_) SDL_Quit();
}

bool SdlHost::start(std::string* error) {
  // Quit signals are the host's own business (see quit_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Choose the video driver from the session, so that a driver that cannot work is not tried (the
  // Wayland client library complains on standard error when there is no Wayland session).
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool driverAsked = asked != nullptr && *asked != 0;
  const char* display = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  const bool hasX = display != nullptr && *display != 0;
  const bool hasWayland = wayland != nullptr && *wayland != 0;
  if (!driverAsked && !hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX ? "x11" : "KMSDRM");
  // Before SDL_Init, so that SDL's shutdown puts this handler back rather than Xlib's default.
  if (driverAsked ? SDL_strcasecmp(asked, "x11") == 0 : hasX) tolerateLateWindowErrors();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    // SDL says only that the driver is not available; the display it could not reach says more.
    std::string displays;
    if (hasWayland) displays = std::string("the Wayland display ") + wayland;
    if (hasX) displays += (displays.empty() ? "the X display " : " or the X display ") + std::string(display);
    if (driverAsked)
      *error = SDL_GetError();
    else if (!displays.empty())
      *error = "cannot open " + displays + " (" + SDL_GetError() + ")";
    else
      *error = "no display (DISPLAY is not set)";
    return false;
  }
  // Drivers without a screen run but show nothing; only take them when asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && driver != nullptr &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    SDL_Quit();
    *error = "no display";
    return false;
  }
  videoStarted_ = true;
  // A quit signal ends the idle wait (SDL_PushEvent may be called from any thread).
  wakeOnQuitSignal([] {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
  });
  // On X11 the window's surface goes straight to the X server, which takes changed rectangles;
  // by default SDL would draw it through its GL renderer, whole window every time (in software
  // where there is no graphics card). Other drivers keep SDL's choice.
  if (driver != nullptr && SDL_strcmp(driver, "x11") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return true;
}

// Opening the sound system can take longer than all the rest of the start-up (a sound server to
// reach, a device to open), so the window and its first frame come first.
void SdlHost::startSpeaker() {
  if (speakerStarted_) return;
  speakerStarted_ = true;
  // No audio device: one line says so, and the speaker stays silent.
  std::string why;
  if (!speaker_.open(&why)) std::fprintf(stderr, "%s: no sound: %s\n", programName_.c_str(), why.c_str());
}

void SdlHost::speaker(unsigned hz) {
  if (hz != 0) startSpeaker();
  speaker_.setFrequency(hz, elapsed());
}

int64_t SdlHost::elapsed() {
  return steadyMicros() - startSteady_;
}

// A quit request is handed to the machine once; the calls the program makes as it ends run as usual.
void SdlHost::checkQuit() {
  if (quitTaken_ || !(quitRequested_ || quitSignalled())) return;
  quitTaken_ = true;
  throw ProgramExit{0};
}

void SdlHost::nap(int64_t t, int64_t until, bool forPresent) {
  const int64_t left = until - t;
  if (left <= kSpinBelow) {
    sched_yield();
    return;
  }
  // Wake now and then to take input and a quit request, and in time for a pending present.
  int64_t nap = std::min(left - kSpinBelow, kLongestSleep);
  if (forPresent) nap = std::min(nap, std::max<int64_t>(0, lastPresent_ + window_.refreshPeriod() - t));
  std::this_thread::sleep_for(std::chrono::microseconds(nap));
}

bool SdlHost::waitIdle(int64_t t, int64_t until, bool forPresent) {
  if (forPresent) until = std::min(until, lastPresent_ + window_.refreshPeriod());
  if (until <= t) return true;
  // SDL counts whole milliseconds, rounded up: the wait never ends before `until`.
  const int64_t ms = until == INT64_MAX ? -1 : std::min<int64_t>((until - t + 999) / 1000, INT32_MAX);
  if (ms < 0) return SDL_WaitEvent(nullptr) != 0;
  return SDL_WaitEventTimeout(nullptr, int(ms)) != 0;
}

int64_t SdlHost::ownWake(int64_t) {
  return std::min(speaker_.letGoTime(), screenshot_.messageEnd());
}

void SdlHost::afterWait(int64_t t) {
  speaker_.idle(t);
}

void SdlHost::takeEvents(int64_t t) {
  screenshot_.update(window_.handle(), t);
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event, t);
  queueModifiers();
}

void SdlHost::handleEvent(const SDL_Event& event, int64_t t) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quitRequested_ = true;
          break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          window_.displayChanged();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          presentWhole();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (!window_.isOpen()) break;
      const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
      const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
      const Point p = window_.toScreen(x, y);
      const unsigned bit = event.type == SDL_MOUSEMOTION ? 0 : machineButton(event.button.button);
      const unsigned buttons =
          event.type == SDL_MOUSEBUTTONDOWN ? (queuedButtons() | bit) : (queuedButtons() & ~bit);
      queuePointer(p.x, p.y, buttons);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Scancode key = event.key.keysym.scancode;
      const uint16_t mod = event.key.keysym.mod;
      queueModifiers();
      if ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (mod & KMOD_ALT)) {
        if (!event.key.repeat) window_.toggleFullscreen();
        break;
      }
      if (ScreenshotKey::isKey(event.key) && (mod & KMOD_SHIFT)) {
        if (!event.key.repeat && machine() != nullptr)
          screenshot_.toggleCapture(machine()->frame(), window_.handle(), t);
        break;
      }
      if (ScreenshotKey::isKey(event.key)) {
        if (!event.key.repeat && machine() != nullptr)
          screenshot_.take(machine()->frame(), window_.handle(), t);
        break;
      }
      lastKeyScan_ = pcScanCode(key);
      if (const auto pc = keyWithoutText(key, mod)) queueKey(pc->scanCode, pc->character);
      break;
    }
    case SDL_KEYUP:
      queueModifiers();
      break;
    case SDL_TEXTINPUT: {
      if (textSuppressed(SDL_GetModState())) break;
      for (char c : utf8ToCodePage437(event.text.text)) {
        queueKey(lastKeyScan_, uint8_t(c));
        lastKeyScan_ = 0;  // further characters of one text event have no key of their own
      }
      break;
    }
    default:
      break;
  }
}

bool SdlHost::presentAllowed(int64_t t, bool whole) {
  return whole || t - lastPresent_ >= window_.refreshPeriod();
}

void SdlHost::show(const Frame& frame, bool whole, int64_t t) {
  window_.present(frame, whole);
  screenshot_.shown(frame, window_.handle(), t);
  startSpeaker();
  lastPresent_ = t;
}

void SdlHost::displayOpened(int width, int height) {
  std::string error;
  if (!window_.open(programName_.c_str(), width, height, options_, &error)) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", programName_.c_str(), error.c_str());
    throw ProgramExit{1};
  }
  displayShown(true);
}

void SdlHost::displayClosed() {
  screenshot_.stopCapture(window_.handle(), elapsed());
  window_.close();
  displayShown(false);
}

void SdlHost::writeStandardOutput(const char* data, size_t size) {
  std::fwrite(data, 1, size, stdout);
  std::fflush(stdout);
}

}  // namespace machine::host
