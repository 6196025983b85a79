// SPDX-License-Identifier: MIT
// IconButton's .icn reader: a kept icon is exactly the mode's size (32x32 after a leading word in the
// 640-wide layout, 20x16 in the other), byte for byte the file's, and drawing it stays in its buffer.
#include <cstring>

#include "machine/graphics/graphics.h"
#include "tests/fuzz/fuzz_machine.h"
#include "uikit/controls/icon_button.h"
#include "uikit/controls/image_word.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startMachine(FUZZ_WIDTH);
  fuzz::writeFile("fz.icn", data, size);
  uikit::IconButton button;
  button.init(100, 100, "fz");
  if (button.image != nullptr) {
    const bool wide = FUZZ_WIDTH == 640;
    const int w = wide ? 32 : 20, h = wide ? 32 : 16;
    const size_t skip = wide ? 2 : 0;
    const size_t bytes = bgi::imagesize(0, 0, w - 1, h - 1);
    FUZZ_CHECK(uikit::wordAt(button.image) == w - 1 && uikit::wordAt(button.image + 2) == h - 1);
    FUZZ_CHECK(size >= skip + bytes && std::memcmp(button.image, data + skip, bytes) == 0);
  }
  button.draw();
  button.select();
  return 0;
}
