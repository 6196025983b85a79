#include "machine/host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "machine/host/compose_frame.h"
#include "machine/host/sdl/code_page_437.h"
#include "machine/host/sdl/key_map.h"
#include "machine/host/square_wave.h"
#include "machine/host/web/page_bridge.h"

namespace machine::host {
namespace {

constexpr int64_t kPumpInterval = 1000;  // µs between looks at the event queue while busy
constexpr int64_t kLongestBusy = 8000;   // µs a busy program runs before the page gets a turn
// While the speaker has been silent this long, an idle program is woken for its timer at most every
// kSilentTimerBatch, its periods handed out together: a fast timer (a sound queue's) then times
// nothing audible, and the BIOS clock (a tick every 55 ms) still advances on time.
constexpr int64_t kSilenceBeforeBatching = 1000000;  // µs
constexpr int64_t kSilentTimerBatch = 50000;         // µs

// The canvas takes bytes R, G, B, A in memory; argbColours gives 0xAARRGGBB words.
uint32_t toCanvasOrder(uint32_t argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

int millisecondsUntil(int64_t micros) {
  return int(std::min<int64_t>((micros + 999) / 1000, 1 << 30));
}

}  // namespace

WebHost::WebHost() {
  const LocalDay day = localDayNow();
  startOfDay_ = day.timeOfDay;
  midnightEpoch_ = day.midnightEpoch;
  startMs_ = emscripten_get_now();
}

int64_t WebHost::elapsed() {
  const int64_t t = int64_t(std::llround((emscripten_get_now() - startMs_) * 1000.0));
  lastElapsed_ = std::max(lastElapsed_, t);
  return lastElapsed_;
}

void WebHost::wait(int ms, int wakeFlags) {
  page_wait(ms, wakeFlags);
  lastYield_ = elapsed();
}

void WebHost::service(bool idle) {
  const int64_t t = elapsed();
  if (idleRun_.service(idle, t)) {
    buttonHold_.programIdle(t);
    moveHold_.programIdle(t);
    waitIdle(t);
    if (pumpEvents(elapsed())) idleRun_.end();
    presentIfDue();
    return;
  }
  if (t >= nextPump_) {
    if (pumpEvents(t)) idleRun_.end();
    presentIfDue();
  }
  // A program that keeps working still lets the page draw and take input.
  if (t - lastYield_ >= kLongestBusy) {
    wait(0, 0);
    if (pumpEvents(elapsed())) idleRun_.end();
    presentIfDue();
  }
}

void WebHost::waitIdle(int64_t t) {
  int64_t until = INT64_MAX;
  if (machine_ != nullptr) until = machine_->nextTimerInterrupt() - startOfDay_;
  if (speakerHz_ == 0 && t - speakerStoppedAt_ >= kSilenceBeforeBatching)
    until = std::max(until, lastTimerWake_ + kSilentTimerBatch);
  const int64_t timerDue = until;
  int flags = kWakeOnInput;
  if (presentPending_) flags |= kWakeOnFrame;
  if (holdingEvents(t) || eventWaiting_) {
    // Events wait on purpose for the program: look again soon instead of waiting for input.
    flags &= ~kWakeOnInput;
    until = std::min(until, buttonHold_.lookAgain(t));
  }
  wait(until == INT64_MAX ? -1 : millisecondsUntil(std::max<int64_t>(0, until - t)), flags);
  if (lastYield_ >= timerDue) lastTimerWake_ = lastYield_;
}

void WebHost::sleepUntil(int64_t time) {
  const int64_t target = time - startOfDay_;
  for (;;) {
    int64_t t = elapsed();
    if (t >= nextPump_) {
      pumpEvents(t);
      presentIfDue();
    } else if (presentPending_) {
      presentIfDue();
    }
    t = elapsed();
    const int64_t left = target - t;
    if (left <= 0) return;
    // Timers of the browser count whole milliseconds; the rest goes in turns of its event loop.
    const int ms = left >= 1000 ? int(std::min<int64_t>(left / 1000, 1 << 30)) : 0;
    wait(ms, presentPending_ ? kWakeOnFrame : 0);
  }
}

bool WebHost::holdingEvents(int64_t t) {
  return buttonHold_.holding(t, machine_ != nullptr ? machine_->buttonReads() : 0);
}

bool WebHost::pumpEvents(int64_t t) {
  nextPump_ = t + kPumpInterval;
  if (holdingEvents(t)) return false;
  bool input = false;
  for (;;) {
    if (!eventWaiting_ && !page_nextEvent(event_)) break;
    eventWaiting_ = true;
    const bool done = handleEvent(event_, t);
    input = true;
    if (!done) break;
    eventWaiting_ = false;
    if (holdingEvents(t)) break;
  }
  return input;
}

bool WebHost::handleEvent(int32_t* event, int64_t t) {
  if (machine_ == nullptr) return true;
  switch (event[0]) {
    case kPagePointer: {
      if (!displayOpen_) break;
      if (event[1] != pointerX_ || event[2] != pointerY_) {
        pointerX_ = event[1];
        pointerY_ = event[2];
        machine_->pointerMoved(pointerX_, pointerY_);
        moveHold_.changed(t, machine_->buttonReads());
      }
      const unsigned buttons = unsigned(event[3]) & 7u;
      if (buttons == buttons_) break;
      // A press or release happens where the program last saw the pointer: it waits until the
      // program has read the position it comes with (a quick drag's last stretch is not lost).
      if (moveHold_.holding(t, machine_->buttonReads())) return false;
      buttons_ = buttons;
      machine_->buttonsChanged(buttons_);
      buttonHold_.changed(t, machine_->buttonReads());
      break;
    }
    case kPageKeyDown: {
      const auto key = SDL_Scancode(event[1]);
      const auto modifiers = uint16_t(event[2]);
      sendModifiers(modifiers);
      lastKeyScan_ = pcScanCode(key);
      if (const auto pc = keyWithoutText(key, modifiers)) machine_->keyTyped(pc->scanCode, pc->character);
      break;
    }
    case kPageText: {
      const auto modifiers = uint16_t(event[2]);
      if (textSuppressed(modifiers)) break;
      const int c = codePage437(char32_t(event[1]));
      if (c < 0) break;
      machine_->keyTyped(lastKeyScan_, uint8_t(c));
      lastKeyScan_ = 0;
      break;
    }
    case kPageModifiers:
      sendModifiers(uint16_t(event[1]));
      break;
    case kPageScreenshot:
      saveScreenshot();
      break;
    default:
      break;
  }
  return true;
}

void WebHost::sendModifiers(uint16_t modifiers) {
  const uint8_t flags = biosShiftFlags(modifiers);
  if (flags == shiftFlags_ || machine_ == nullptr) return;
  shiftFlags_ = flags;
  machine_->modifiersChanged(flags);
}

// The frame's palette as canvas pixels: bytes R, G, B, A in memory.
ColourTable WebHost::canvasColours(const Frame& frame) {
  ColourTable colours = argbColours(frame);
  for (uint32_t& word : colours.word) word = toCanvasOrder(word);
  return colours;
}

void WebHost::presentIfDue() {
  if (!displayOpen_ || machine_ == nullptr) return;
  const Frame frame = machine_->frame();
  const bool changed =
      mustPresent_ || frame.generation != presentedGeneration_ || !sameCursor(frame.cursor, presentedCursor_);
  if (!changed) {
    presentPending_ = false;
    return;
  }
  if (!page_frameAllowed()) {
    presentPending_ = true;
    return;
  }
  if (frame.width > 0 && frame.height > 0 && frame.pixels != nullptr) {
    // The canvas keeps what it was given: only the changed parts and the cursor's squares go again.
    const Rect all{0, 0, frame.width, frame.height};
    bool whole = mustPresent_ || frame.width != shownWidth_ || frame.height != shownHeight_;
    if (whole) {
      shown_.assign(size_t(frame.width) * size_t(frame.height), 0);
      shownWidth_ = frame.width;
      shownHeight_ = frame.height;
    }
    if (!whole) whole = !partsToRedraw(frame, presentedCursor_, &parts_);
    if (whole) parts_.assign(1, all);
    const ColourTable colours = canvasColours(frame);
    rects_.clear();
    for (const Rect& part : parts_) {
      const Rect in = intersect(part, all);
      if (in.width <= 0 || in.height <= 0) continue;
      composeArea(frame, colours, in, shown_.data(), size_t(frame.width));
      rects_.insert(rects_.end(), {in.x, in.y, in.width, in.height});
    }
    page_present(reinterpret_cast<const uint8_t*>(shown_.data()), frame.width, frame.height, rects_.data(),
                 int(rects_.size() / 4));
  }
  machine_->frameShown();
  presentedGeneration_ = frame.generation;
  presentedCursor_ = frame.cursor;
  mustPresent_ = false;
  presentPending_ = false;
}

void WebHost::saveScreenshot() {
  if (!displayOpen_ || machine_ == nullptr) return;
  Frame frame = machine_->frame();
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return;
  frame.cursor.visible = false;  // the picture as the program drew it
  std::vector<uint32_t> picture(size_t(frame.width) * size_t(frame.height));
  composeArea(frame, canvasColours(frame), {0, 0, frame.width, frame.height}, picture.data(),
              size_t(frame.width));
  page_screenshot(reinterpret_cast<const uint8_t*>(picture.data()), frame.width, frame.height);
}

void WebHost::displayOpened(int width, int height) {
  page_displayOpened(width, height);
  displayOpen_ = true;
  mustPresent_ = true;
  pointerX_ = pointerY_ = -1;
}

void WebHost::displayClosed() {
  page_displayClosed();
  displayOpen_ = false;
  presentPending_ = false;
}

void WebHost::speaker(unsigned hz) {
  if (hz > kHighestAudible) hz = 0;
  if (hz == 0 && speakerHz_ != 0) speakerStoppedAt_ = elapsed();
  speakerHz_ = hz;
  page_speaker(int(hz), double(kSpeakerAmplitude) / 32768.0);
}

void WebHost::writeStandardOutput(const char* data, size_t size) {
  page_output(data, int(size));
}

void WebHost::programEnded(int status) {
  page_ended(status);
}

}  // namespace machine::host
