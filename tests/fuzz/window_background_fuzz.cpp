// SPDX-License-Identifier: MIT
// Window's .w reader: a background is taken only when the file holds a whole image of the window's
// present area, header included, and closing the window draws it back within its buffer.
#include "machine/graphics/graphics.h"
#include "tests/fuzz/fuzz_machine.h"
#include "uikit/controls/image_word.h"
#include "uikit/pictures/window.h"

namespace {

constexpr int16_t kLeft = 100, kTop = 100, kWidth = 40, kHeight = 30;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startMachine(FUZZ_WIDTH);
  fuzz::writeFile("Fz.w", data, size);
  uikit::Window window;
  window.init(kLeft, kTop, kWidth, kHeight, 15, 15, 1, "Fz");
  const int16_t loaded = window.loadBackground();
  FUZZ_CHECK(loaded == (window.holdsBackground() ? 1 : 0));
  if (loaded) {
    FUZZ_CHECK(size >= bgi::imagesize(kLeft, kTop, kLeft + kWidth, kTop + kHeight));
    FUZZ_CHECK(uikit::wordAt(data) == kWidth && uikit::wordAt(data + 2) == kHeight);
  }
  window.close();
  FUZZ_CHECK(!window.holdsBackground());
  return 0;
}
