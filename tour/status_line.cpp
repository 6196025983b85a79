// SPDX-License-Identifier: MIT
#include "tour/status_line.h"

#include <cstdio>

#include "machine/graphics/graphics.h"
#include "tour/layout.h"
#include "tour/notes_window.h"
#include "uikit/controls/panel.h"
#include "uikit/pictures/text_output.h"
#include "uikit/platform/mouse.h"

namespace tour {

namespace {

// Keeps the latest message in one static buffer and paints it inside the sunken panel. A message
// arriving while the notes window covers the line is stored but not drawn, and refreshStatus
// paints it later.
constexpr int kTextSize = 80;
char statusText[kTextSize] = "";

}  // namespace

void drawStatusLine() {
  uikit::Panel line;
  line.init(kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight, 0, 0);
  line.draw();
}

void showStatus(const char* text) {
  // refreshStatus passes this very buffer, and snprintf must not copy between overlapping strings.
  // Longer text is cut to 79 characters.
  if (text != statusText) std::snprintf(statusText, sizeof statusText, "%s", text);
  if (notesCover(kStatusLeft, kStatusTop, kStatusLeft + kStatusWidth, kStatusTop + kStatusHeight)) return;
  uikit::mouse.hide();
  // Inside the two-pixel bevel.
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
  // bar includes both corners, so this clears 12..627 by 454..470.
  bgi::bar(kStatusLeft + 2, kStatusTop + 2, kStatusLeft + kStatusWidth - 2, kStatusTop + kStatusHeight - 2);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::CENTER_TEXT);
  bgi::setcolor(bgi::BLACK);
  uikit::printAt(kStatusLeft + 10, kStatusTop + kStatusHeight / 2 + 1, "%s", statusText);
  uikit::mouse.show();
}

void refreshStatus() {
  showStatus(statusText);
}

}  // namespace tour
