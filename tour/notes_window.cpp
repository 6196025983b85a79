// SPDX-License-Identifier: MIT
#include "tour/notes_window.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "tour/controls.h"
#include "tour/status_line.h"
#include "uikit/platform/bios_utils.h"
#include "uikit/platform/mouse.h"

namespace tour {

using uikit::mouse;

namespace {

bool open = false;

// The help text inside the window, clipped to its body so a small window cuts it off.
void drawNotesText() {
  const int16_t right = static_cast<int16_t>(notes.x + notes.getWidth() - 4);
  const int16_t bottom = static_cast<int16_t>(notes.y + notes.getHeight() - 4);
  constexpr const char* kLines[] = {"Drag me by the title bar,", "resize me from the lower",
                                    "right corner, close me", "with the box at top left."};
  mouse.hide();
  bgi::setviewport(notes.x + 4, notes.y + 20, right, bottom, 1);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  bgi::setcolor(bgi::BLACK);
  int16_t lineTop = 8;
  for (const char* line : kLines) {
    bgi::outtextxy(6, lineTop, line);
    lineTop = static_cast<int16_t>(lineTop + 12);
  }
  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
  mouse.show();
}

void waitForRelease() {
  while (mouse.leftPressed()) {
  }
}

}  // namespace

void openNotes() {
  notes.open();
  drawNotesText();
  open = true;
}

bool notesOpen() {
  return open;
}

bool notesCover(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (!open) return false;
  return left <= notes.x + notes.getWidth() && notes.x <= right && top <= notes.y + notes.getHeight() &&
         notes.y <= bottom;
}

bool handleNotesPress() {
  if (!open) return false;
  const int16_t px = mouse.x();
  const int16_t py = mouse.y();
  if (!notesCover(px, py, px, py)) return false;
  if (notes.isOverCloseBox()) {
    notes.close();
    open = false;
    showStatus("Window closed: the desk under it is back.");
  } else if (notes.isOverTitleBar()) {
    // drag and resize follow the pointer until the button goes up, then open the window anew.
    notes.drag();
    drawNotesText();
    refreshStatus();
  } else if (notes.isOverResizeCorner()) {
    notes.resize();
    drawNotesText();
    refreshStatus();
  }
  waitForRelease();
  return true;
}

void saveNotesBackground() {
  char fileName[16];
  if (!notes.fileName(fileName)) return;
  char text[80];
  if (!open) {
    showStatus("Open the window first: only an open window holds a background.");
  } else if (!notes.holdsBackground()) {
    std::snprintf(text, sizeof text, "The background is in %s already.", fileName);
    showStatus(text);
  } else if (notes.saveBackground()) {
    std::snprintf(text, sizeof text, "Background sent to %s; closing reads it back.", fileName);
    showStatus(text);
  } else {
    // As every program tells of a failed save: a line naming the file and the reason, and the beep.
    dos::printError("tour: could not save %s: %s\n", fileName, std::strerror(errno));
    uikit::beep();
    std::snprintf(text, sizeof text, "Could not write %s: the background stays in memory.", fileName);
    showStatus(text);
  }
}

}  // namespace tour
