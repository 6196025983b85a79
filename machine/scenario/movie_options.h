// SPDX-License-Identifier: MIT
// The files a replay can make as it plays: a GIF time-lapse of the screen and a WAV of the speaker.
#pragma once

#include <string>

namespace machine::scenario {

struct MovieOptions {
  std::string gif;     // the GIF to write; "" for none
  int fps = 10;        // pictures a second of virtual time
  double speed = 1;    // how many times faster than the run the GIF plays
  bool cursor = true;  // the mouse cursor drawn over the screen, as the window draws it
  std::string wav;     // the WAV to write; "" for none

  bool any() const { return !gif.empty() || !wav.empty(); }
};

}  // namespace machine::scenario
