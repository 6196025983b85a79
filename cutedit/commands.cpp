// SPDX-License-Identifier: MIT
#include "cutedit/commands.h"

#include "cutedit/cut_file.h"
#include "cutedit/drawing_area.h"
#include "cutedit/globals.h"
#include "cutedit/readouts.h"
#include "machine/graphics/graphics.h"
#include "uikit/pictures/picture.h"

namespace cutedit {

// The pointer is on the button, away from the area, so the cursor stays shown.
void newCommand() {
  clearDrawingArea();
}

// EMPTY_FILL to CLOSE_DOT_FILL in turn; the user pattern is never chosen.
void fillCommand() {
  fillPattern = int16_t(fillPattern + 1);
  if (fillPattern > bgi::CLOSE_DOT_FILL) fillPattern = bgi::EMPTY_FILL;
  showFillColor(fillColor);
}

// Drawn with the whole screen as viewport: a picture larger than the area covers what lies right of
// and below it. A missing file leaves the area black.
void getterCommand() {
  fileField.reset();
  fileField.edit();
  char name[kNameBufferSize] = {};
  bool named = makeCutFileName(fileField.text(), name);
  uikit::Picture picture;
  picture.init(kAreaLeft, kAreaTop);
  if (named) picture.load(name);
  clearDrawingArea();
  picture.draw();
}

}  // namespace cutedit
