// SPDX-License-Identifier: MIT
// Picture files as paintbox's Load (640x480, 16 colours) and cutedit's getter (320x200, 256) read
// them: a loaded picture's size is its header's, the file holds all of it, saving it gives back the
// file's bytes and leaves no other file; a picture not loaded is empty, draws nothing and saving it
// writes no file.
#include <cstring>

#include "machine/graphics/graphics.h"
#include "tests/fuzz/fuzz_machine.h"
#include "uikit/controls/image_word.h"
#include "uikit/pictures/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startMachine(FUZZ_WIDTH);
  std::remove("fz.out");
  fuzz::writeFile("fz", data, size);
  uikit::Picture picture;
  picture.init(FUZZ_WIDTH == 640 ? 110 : 66, FUZZ_WIDTH == 640 ? 60 : 26);
  picture.load("fz");
  const uint8_t* image = picture.imageData();
  if (image != nullptr) {
    const int16_t ex = picture.getExtentX(), ey = picture.getExtentY();
    FUZZ_CHECK(ex >= 0 && ey >= 0 && uikit::wordAt(data) == ex && uikit::wordAt(data + 2) == ey);
    const uint16_t bytes = picture.getImageSize();
    FUZZ_CHECK(bytes == bgi::imagesize(0, 0, ex, ey) && bytes <= 32767 && size >= bytes);
    FUZZ_CHECK(std::memcmp(image, data, bytes) == 0);
    picture.draw();
    picture.erase();
    picture.drawXor();
    FUZZ_CHECK(picture.save("fz.out") == 1);
    const fuzz::Bytes saved = fuzz::readFile("fz.out");
    FUZZ_CHECK(saved.size() == bytes && std::memcmp(saved.data(), data, bytes) == 0);
  } else {
    picture.draw();
    FUZZ_CHECK(picture.isShown() == 0);
    FUZZ_CHECK(picture.save("fz.out") == 1);
    bool exists = true;
    fuzz::readFile("fz.out", &exists);
    FUZZ_CHECK(!exists);
  }
  FUZZ_CHECK(fuzz::folderEntries().size() == (image != nullptr ? 2u : 1u));
  return 0;
}
