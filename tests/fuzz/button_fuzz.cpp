// SPDX-License-Identifier: MIT
// Button's .btn reader: a kept picture is at most 24x24, the file holds all of its rows, the bytes
// are the file's, and drawing the button up and down stays inside the picture's buffer.
#include <algorithm>
#include <cstring>

#include "machine/graphics/graphics.h"
#include "tests/fuzz/fuzz_machine.h"
#include "uikit/controls/button.h"
#include "uikit/controls/image_word.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startMachine(FUZZ_WIDTH);
  fuzz::writeFile("fz.btn", data, size);
  uikit::Button button;
  button.init(100, 100, "fz", 1);
  if (button.picture != nullptr) {
    const int w = uikit::wordAt(button.picture) + 1, h = uikit::wordAt(button.picture + 2) + 1;
    FUZZ_CHECK(w <= 24 && h <= 24);
    const size_t bytes = bgi::imagesize(0, 0, w - 1, h - 1);
    FUZZ_CHECK(size >= bytes && std::memcmp(button.picture, data, bytes) == 0);
  }
  button.drawUp();
  button.drawDown();
  return 0;
}
