// SPDX-License-Identifier: MIT
// IconSet's multi-frame .icn reader: a word with the last frame's number, then the frames. Either
// every frame up to that number (at most 32) is kept, each 32x32 and byte for byte the file's, or
// none is; drawing and animating only ever show kept frames.
#include <cstring>

#include "machine/graphics/graphics.h"
#include "tests/fuzz/fuzz_machine.h"
#include "uikit/controls/icon_set.h"
#include "uikit/controls/image_word.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startMachine(FUZZ_WIDTH);
  fuzz::writeFile("fz.icn", data, size);
  uikit::IconSet set;
  set.init(200, 200, "fz");
  const int kMax = uikit::IconSet::kMaxFrames;
  FUZZ_CHECK(set.lastFrame >= -1 && set.lastFrame < kMax);
  const size_t bytes = bgi::imagesize(0, 0, 31, 31);
  if (set.lastFrame >= 0) {
    const int claimed = uikit::wordAt(data);
    FUZZ_CHECK(set.lastFrame == (claimed < kMax ? claimed : kMax - 1));
    FUZZ_CHECK(size >= 2 + (set.lastFrame + 1) * bytes);
  }
  for (int k = 0; k < kMax; ++k) {
    if (k > set.lastFrame) {
      FUZZ_CHECK(set.frames[k] == nullptr);
      continue;
    }
    const uint8_t* frame = set.frames[k];
    FUZZ_CHECK(frame != nullptr && uikit::wordAt(frame) == 31 && uikit::wordAt(frame + 2) == 31);
    FUZZ_CHECK(std::memcmp(frame, data + 2 + k * bytes, bytes) == 0);
  }
  for (int16_t k = -1; k <= set.lastFrame + 1; ++k) set.drawFrame(k);
  set.select();
  for (int i = 0; i < 3; ++i) {
    set.animate(0);
    set.animateBounce(0);
  }
  return 0;
}
