// SPDX-License-Identifier: MIT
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

constexpr int64_t kLongestBusy = 8000;  // µs a busy program runs before the page gets a turn

// The canvas takes bytes R, G, B, A in memory; argbColours gives 0xAARRGGBB words.
uint32_t toCanvasOrder(uint32_t argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

int millisecondsUntil(int64_t micros) {
  return int(std::min<int64_t>((micros + 999) / 1000, 1 << 30));
}

}  // namespace

WebHost::WebHost() {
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

// A program that keeps working still lets the page draw and take input.
bool WebHost::busyTurn(int64_t t) {
  if (t - lastYield_ < kLongestBusy) return false;
  wait(0, 0);
  return true;
}

bool WebHost::waitIdle(int64_t t, int64_t until, bool forPresent) {
  const int ms = until == INT64_MAX ? -1 : millisecondsUntil(std::max<int64_t>(0, until - t));
  wait(ms, kWakeOnInput | (forPresent ? kWakeOnFrame : 0));
  return true;  // the page's queue costs nothing to look at
}

void WebHost::nap(int64_t t, int64_t until, bool forPresent) {
  // Timers of the browser count whole milliseconds: a sleep ends up to one late rather than spinning
  // through turns of the event loop for the rest (the page draws at its own frames anyway).
  const int64_t left = until - t;
  wait(int(std::min<int64_t>((left + 999) / 1000, 1 << 30)), forPresent ? kWakeOnFrame : 0);
}

void WebHost::takeEvents(int64_t) {
  int32_t event[4];
  while (page_nextEvent(event)) handleEvent(event);
}

void WebHost::handleEvent(const int32_t* event) {
  switch (event[0]) {
    case kPagePointer:
      queuePointer(event[1], event[2], unsigned(event[3]) & 7u);
      break;
    case kPageKeyDown: {
      const auto key = SDL_Scancode(event[1]);
      const auto modifiers = uint16_t(event[2]);
      queueModifiers(biosShiftFlags(modifiers));
      lastKeyScan_ = pcScanCode(key);
      if (const auto pc = keyWithoutText(key, modifiers)) queueKey(pc->scanCode, pc->character);
      break;
    }
    case kPageText: {
      const auto modifiers = uint16_t(event[2]);
      if (textSuppressed(modifiers)) break;
      const int c = codePage437(char32_t(event[1]));
      if (c < 0) break;
      queueKey(lastKeyScan_, uint8_t(c));
      lastKeyScan_ = 0;
      break;
    }
    case kPageModifiers:
      queueModifiers(biosShiftFlags(uint16_t(event[1])));
      break;
    case kPageScreenshot:
      saveScreenshot();
      break;
    default:
      break;
  }
}

// The frame's palette as canvas pixels: bytes R, G, B, A in memory.
ColourTable WebHost::canvasColours(const Frame& frame) {
  ColourTable colours = argbColours(frame);
  for (uint32_t& word : colours.word) word = toCanvasOrder(word);
  return colours;
}

bool WebHost::presentAllowed(int64_t, bool) {
  return page_frameAllowed() != 0;
}

void WebHost::show(const Frame& frame, bool whole, int64_t) {
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return;
  // The canvas keeps what it was given: only the changed parts and the cursor's squares go again.
  const Rect all{0, 0, frame.width, frame.height};
  whole = whole || frame.width != shownWidth_ || frame.height != shownHeight_;
  if (whole) {
    shown_.assign(size_t(frame.width) * size_t(frame.height), 0);
    shownWidth_ = frame.width;
    shownHeight_ = frame.height;
  }
  if (!whole) whole = !partsToRedraw(frame, shownCursor_, &parts_);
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
  shownCursor_ = frame.cursor;
}

void WebHost::saveScreenshot() {
  if (!displayOpen() || machine() == nullptr) return;
  Frame frame = machine()->frame();
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr) return;
  frame.cursor.visible = false;  // the picture as the program drew it
  std::vector<uint32_t> picture(size_t(frame.width) * size_t(frame.height));
  composeArea(frame, canvasColours(frame), {0, 0, frame.width, frame.height}, picture.data(),
              size_t(frame.width));
  page_screenshot(reinterpret_cast<const uint8_t*>(picture.data()), frame.width, frame.height);
}

void WebHost::displayOpened(int width, int height) {
  page_displayOpened(width, height);
  displayShown(true);
}

void WebHost::displayClosed() {
  page_displayClosed();
  displayShown(false);
}

void WebHost::speaker(unsigned hz) {
  if (hz > kHighestAudible) hz = 0;
  page_speaker(int(hz), double(kSpeakerAmplitude) / 32768.0);
}

void WebHost::writeStandardOutput(const char* data, size_t size) {
  page_output(data, int(size));
}

void WebHost::programEnded(int status) {
  page_ended(status);
}

}  // namespace machine::host
