// SPDX-License-Identifier: MIT
/// \file
/// An animated icon: up to 32 frames of 32x32 pixels from one multi-frame ".icn" file, shown one at a
/// time in a black frame and stepped through by two clock-driven animations, one cycling and one
/// running forward and back. The animations' state (clock and next frame) is shared by all sets.
#pragma once

#include <cstdint>

#include "uikit/controls/icon_button.h"

namespace uikit {

/// An animated icon: up to 32 frames from one multi-frame ".icn" file, stepped on the BIOS clock.
class IconSet : public IconButton {
 public:
  static constexpr int kMaxFrames = 32;  ///< frames a set can hold

  IconSet() {}
  ~IconSet();

  /// Stores the position and reads `name`.icn: a word holding the last frame's number, then the
  /// frames' image buffers. A missing file rings the bell; a missing, short or malformed file leaves
  /// the set without frames. Draws nothing.
  void init(int16_t px, int16_t py, const char* name);
  /// Frame n in the normal look; nothing for a frame the set does not hold.
  void drawFrame(int16_t n);
  /// Frame 0 with its colours inverted.
  void select();
  int16_t isSelected();  ///< 1 after select, 0 after init and drawFrame
  /// Each call shows the next frame once `interval` BIOS ticks have passed since the last change:
  /// 0, 1, ..., lastFrame, 0, ... for animate; 0, 1, ..., lastFrame, lastFrame - 1, ..., 1, 0, 1, ...
  /// for animateBounce.
  void animate(int16_t interval);
  void animateBounce(int16_t interval);  ///< see animate
  /// The next animate or animateBounce call starts its clock afresh, from frame 0 going forward.
  static void restartAnimations();

  uint8_t* frames[kMaxFrames] = {};  ///< the frames' image buffers, owned by the set; null past lastFrame
  int16_t frameSelected = 0;         ///< what isSelected gives
  int16_t lastFrame = -1;            ///< -1 while the set holds no frames

 private:
  void freeFrames();
  bool holds(int16_t n) const { return n >= 0 && n <= lastFrame && frames[n] != nullptr; }
};

}  // namespace uikit
