// SPDX-License-Identifier: MIT
#include "uikit/controls/icon_set.h"

#include <cstdio>
#include <string>

#include "machine/dos/data_files.h"
#include "machine/dos/runtime.h"
#include "uikit/controls/image_word.h"
#include "uikit/platform/bios_utils.h"
#include "uikit/platform/mouse.h"

namespace uikit {

namespace {

constexpr int kSide = 32;
constexpr int kHideMargin = 16;  // the cursor is hidden from this far above and left of the frames

// The clock and the next frame of one kind of animation, shared by every IconSet.
struct Animation {
  bool started = false;
  uint32_t lastChange = 0;
  int16_t next = 0;
  bool backward = false;  // animateBounce only
};

Animation cycling;
Animation bouncing;

// True once `interval` ticks have passed since the animation's last change; the first call of the
// program only starts its clock. The difference is taken unsigned, so the count going back to 0 at
// midnight counts as time passed instead of stopping the animation for a day.
bool due(Animation& a, int16_t interval, uint32_t now) {
  if (!a.started) {
    a.started = true;
    a.lastChange = now;
  }
  return static_cast<int64_t>(now - a.lastChange) >= interval;
}

}  // namespace

IconSet::~IconSet() {
  freeFrames();
}

void IconSet::restartAnimations() {
  cycling = Animation{};
  bouncing = Animation{};
}

void IconSet::freeFrames() {
  for (uint8_t*& frame : frames) {
    delete[] frame;
    frame = nullptr;
  }
  lastFrame = -1;
}

void IconSet::init(int16_t px, int16_t py, const char* name) {
  x = px;
  y = py;
  freeFrames();
  frameSelected = 0;
  const std::string fileName = std::string(name) + ".icn";
  std::FILE* file = dos::openDataFile(fileName.c_str());
  if (file == nullptr) {
    dos::putchar(7);
    return;
  }
  uint8_t word[2];
  if (std::fread(word, 1, sizeof word, file) != sizeof word) {
    std::fclose(file);
    return;
  }
  // More frames than the set has room for are not read.
  int last = wordAt(word);
  if (last >= kMaxFrames) last = kMaxFrames - 1;
  const unsigned size = bgi::imagesize(0, 0, kSide - 1, kSide - 1);
  bool whole = true;
  for (int k = 0; k <= last && whole; ++k) {
    frames[k] = new uint8_t[size]();
    // Only whole frames of 32x32 pixels are kept: a frame claiming another size would have putimage
    // read past its buffer.
    whole = std::fread(frames[k], 1, size, file) == size && wordAt(frames[k]) == kSide - 1 &&
            wordAt(frames[k] + 2) == kSide - 1;
  }
  std::fclose(file);
  if (whole) {
    lastFrame = static_cast<int16_t>(last);
  } else {
    freeFrames();
  }
}

void IconSet::drawFrame(int16_t n) {
  if (!holds(n)) return;
  bgi::setcolor(0);
  const int16_t px = mouse.x();
  const int16_t py = mouse.y();
  if (px >= x - kHideMargin && px <= x + kSide + 1 && py >= y - kHideMargin && py <= y + kSide + 1) {
    mouse.hide();
  }
  bgi::waitForRetrace();
  bgi::rectangle(x - 1, y - 1, x + kSide, y + kSide);
  bgi::putimage(x, y, frames[n], bgi::COPY_PUT);
  frameSelected = 0;
  mouse.show();
}

void IconSet::select() {
  if (!holds(0)) return;
  bgi::waitForRetrace();
  mouse.hide();
  bgi::putimage(x, y, frames[0], bgi::NOT_PUT);
  frameSelected = 1;
  mouse.show();
}

int16_t IconSet::isSelected() {
  return frameSelected;
}

void IconSet::animate(int16_t interval) {
  const uint32_t now = biosTicks();
  if (!due(cycling, interval, now)) return;
  drawFrame(cycling.next);
  cycling.next = static_cast<int16_t>(cycling.next + 1);
  if (cycling.next > lastFrame) cycling.next = 0;
  cycling.lastChange = now;
}

void IconSet::animateBounce(int16_t interval) {
  const uint32_t now = biosTicks();
  if (!due(bouncing, interval, now)) return;
  if (lastFrame < 1) {
    // One frame has nowhere to bounce to: it stays on frame 0.
    drawFrame(0);
  } else if (!bouncing.backward) {
    drawFrame(bouncing.next);
    bouncing.next = static_cast<int16_t>(bouncing.next + 1);
    if (bouncing.next >= lastFrame) bouncing.backward = true;
  } else {
    drawFrame(bouncing.next);
    bouncing.next = static_cast<int16_t>(bouncing.next - 1);
    if (bouncing.next < 1) bouncing.backward = false;
  }
  bouncing.lastChange = now;
}

}  // namespace uikit
