// SPDX-License-Identifier: MIT
// The capture tool: a rectangle dragged right and down from the press point is cut out of the drawing
// and written whole to a ".cut" file under the name typed into the "File: " field.
#include <cstring>
#include <memory>
#include <string>

#include "cutedit/cut_file.h"
#include "cutedit/drawing_area.h"
#include "cutedit/globals.h"
#include "cutedit/rubber_band.h"
#include "cutedit/tools.h"
#include "machine/dos/file_access.h"
#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "uikit/pictures/image_buffer.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

using uikit::mouse;

namespace {

constexpr int kBell = 7;

// The image size as the heap request takes it, a signed 16-bit number: imagesize's FFFFh for a
// rectangle too large reads as -1.
bool isCapturable(int16_t size) {
  return size > 0 && size < 32767;
}

struct ImageBufferFree {
  void operator()(uint8_t* buffer) const { uikit::freeImageBuffer(buffer); }
};

// A capture that could not be written: the bell, and a line naming the file and the reason.
void refuseSave(const char* name, const char* reason) {
  dos::printError("cutedit: could not save %s: %s\n", name, reason);
  dos::putchar(kBell);
}

// The field is edited with the whole screen as viewport, the one it was set up in.
void askForName() {
  bgi::viewporttype saved;
  bgi::getviewsettings(&saved);
  setScreenViewport();
  fileField.reset();
  fileField.edit();
  bgi::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
}

}  // namespace

// Only a rectangle whose far corner lies right of and below the start is taken, so the start is
// always its top-left corner; the pointer must be there at the release too.
void captureTool() {
  Point start = pointerInArea();
  Point corner = dragBox(start);
  bgi::setwritemode(bgi::COPY_PUT);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);

  Point now = pointerInArea();
  if (!(now.x > start.x && now.y > start.y)) return;
  if (!(corner.x > start.x && corner.y > start.y)) return;

  int16_t size = int16_t(bgi::imagesize(start.x, start.y, corner.x, corner.y));
  // Held until the end of the tool, however it ends: the name prompt may be left by a quit request.
  const std::unique_ptr<uint8_t[], ImageBufferFree> image(
      isCapturable(size) ? uikit::newImageBuffer(uint32_t(size)) : nullptr);
  if (image == nullptr) {
    dos::putchar(kBell);
    return;
  }
  mouse.hide();
  bgi::getimage(start.x, start.y, corner.x, corner.y, image.get());
  mouse.show();

  char name[kNameBufferSize] = {};
  askForName();
  if (!makeCutFileName(fileField.text(), name)) {
    const std::string typed = std::string(fileField.text()) + ".cut";
    refuseSave(typed.c_str(), "not a file name of this folder");
    return;
  }
  if (const int error = dos::saveFile(name, image.get(), uint32_t(size)))
    refuseSave(name, std::strerror(error));
}

}  // namespace cutedit
