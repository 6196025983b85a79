// SPDX-License-Identifier: MIT
#include "machine/formats/frame_animation.h"

namespace machine::host::gif {
namespace {

// The 16x16 square the cursor covers; empty while it is hidden.
Rect cursorSquare(const CursorImage& cursor) {
  if (!cursor.visible) return Rect{};
  return Rect{cursor.x - cursor.hotX, cursor.y - cursor.hotY, 16, 16};
}

// Where the frame may differ from the one added before, whose cursor was `before`: what the video
// memory marked as changed since then, and the cursor's old and new squares.
Rect changedPart(const Frame& frame, const CursorImage& before, bool withCursor) {
  const Rect full{0, 0, frame.width, frame.height};
  if (frame.changed.all()) return full;
  Rect part;
  for (int i = 0; i < frame.changed.count(); ++i) part = unite(part, frame.changed[i]);
  if (withCursor && !sameCursor(before, frame.cursor)) {
    part = unite(part, cursorSquare(before));
    part = unite(part, cursorSquare(frame.cursor));
  }
  return intersect(part, full);
}

}  // namespace

bool FrameAnimation::add(const Frame& frame, int64_t time) {
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr || frame.palette == nullptr)
    return true;
  const Rect full{0, 0, frame.width, frame.height};
  const size_t count = size_t(frame.width) * size_t(frame.height);
  pixels_.resize(count);
  for (size_t i = 0; i < count; ++i) pixels_[i] = frame.pixels[i] & frame.colourMask;
  if (withCursor_ && frame.cursor.visible) {
    const Rect square = intersect(cursorSquare(frame.cursor), full);
    for (int y = square.y; y < square.y + square.height; ++y)
      for (int x = square.x; x < square.x + square.width; ++x)
        pixels_[size_t(y) * size_t(frame.width) + size_t(x)] = uint8_t(seenColour(frame, x, y));
  }
  palette_.assign(frame.palette, frame.palette + size_t(frame.colourMask) + 1);
  const Rect part = changedPart(frame, lastCursor_, withCursor_);
  const Picture picture{frame.width, frame.height, pixels_.data(), palette_.data(), int(palette_.size())};
  if (!writer_.add(picture, time, writer_.started() ? &part : nullptr)) return false;
  lastCursor_ = frame.cursor;
  return true;
}

}  // namespace machine::host::gif
