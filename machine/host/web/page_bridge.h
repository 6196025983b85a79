// SPDX-License-Identifier: MIT
// What the page (page.js) does for the web host: input events, waiting, the canvas, the speaker and
// the page's own controls. Implemented in JavaScript (page_bridge.js).
#pragma once

#include <cstdint>

namespace machine::host {

// Input events as the page queues them. site/page.js gives the same numbers to its own names
// (POINTER, KEY_DOWN, ...): change both together.
enum PageEvent : int32_t {
  kPagePointer = 1,     // screen x, screen y, buttons (bit 0 left, 1 right, 2 middle)
  kPageKeyDown = 2,     // USB key usage (as SDL scan codes), SDL modifier bits, repeat
  kPageText = 3,        // Unicode character, SDL modifier bits
  kPageModifiers = 4,   // SDL modifier bits (a key released, the page lost focus)
  kPageScreenshot = 5,  // the screenshot button
};

// Flags of page_wait: what ends the wait besides its time (WAKE_ON_INPUT, WAKE_ON_FRAME in page.js).
constexpr int kWakeOnInput = 1;  // an input event is queued
constexpr int kWakeOnFrame = 2;  // an animation frame allows the next present

}  // namespace machine::host

extern "C" {
// Takes the oldest queued event into out[0..3] (type and three values); 0 when none waits.
int page_nextEvent(int32_t* out);
// Lets the browser run until `ms` milliseconds pass (never when negative, at once when 0, without
// the browser's timer clamping) or one of `wakeFlags` happens. The program is suspended meanwhile.
void page_wait(int ms, int wakeFlags);
// True once an animation frame has passed since the last present.
int page_frameAllowed(void);
// Shows the `count` rectangles (x, y, width, height each) of `width * height` RGBA pixels on the canvas.
void page_present(const uint8_t* rgba, int width, int height, const int32_t* rects, int count);
void page_displayOpened(int width, int height);
void page_displayClosed(void);
// The speaker's square wave: 0 Hz is silence; `gain` is its amplitude against full scale.
void page_speaker(int hz, double gain);
void page_output(const char* data, int size);
// Offers `width * height` RGBA pixels as a PNG download.
void page_screenshot(const uint8_t* rgba, int width, int height);
// The program has ended with `status`.
void page_ended(int status);
}
