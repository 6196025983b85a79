// SPDX-License-Identifier: MIT
#include "uikit/controls/panel.h"

namespace uikit {

// Draws light grey panels whose edges look raised or sunken, alone or as a raised one around a
// sunken one. init only stores place and look, so it must come before draw, which paints from
// those fields. Neither draw hides the mouse cursor; TextField::draw does so around its frame.
void Panel::init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t isRaised, int16_t outline) {
  x = px;
  y = py;
  width = w;
  height = h;
  raised = isRaised;
  outlineOnly = outline;
}

void Panel::draw() {
  const int light = raised != 0 ? 15 : 8;
  const int dark = raised != 0 ? 8 : 15;
  const int r = x + width;
  const int b = y + height;
  bgi::setfillstyle(bgi::SOLID_FILL, 7);
  bgi::waitForRetrace();
  bgi::bar(x, y, r, b);
  if (outlineOnly == 0) {
    // Mitred two-pixel bevel; the dark side is drawn last and so owns the two mixed corners.
    bgi::setcolor(light);
    bgi::moveto(x, y);
    bgi::lineto(r, y);
    bgi::lineto(r - 1, y + 1);
    bgi::lineto(x + 1, y + 1);
    bgi::lineto(x + 1, b - 1);
    bgi::lineto(x, b);
    bgi::lineto(x, y);
    bgi::setcolor(dark);
    bgi::moveto(r, b);
    bgi::lineto(x, b);
    bgi::lineto(x + 1, b - 1);
    bgi::lineto(r - 1, b - 1);
    bgi::lineto(r - 1, y + 1);
    bgi::lineto(r, y);
    bgi::lineto(r, b);
  } else {
    bgi::setcolor(light);
    bgi::moveto(r, y);
    bgi::lineto(x, y);
    bgi::lineto(x, b);
    bgi::setcolor(dark);
    bgi::moveto(x, b);
    bgi::lineto(r, b);
    bgi::lineto(r, y);
  }
}

void DoublePanel::init(int16_t px, int16_t py, int16_t w, int16_t h, int16_t outline) {
  outer.init(px, py, w, h, 1, outline);
  // Taking 8 off the size leaves 4 pixels on each side: px = 10 and w = 100 put the outer panel on
  // 10 to 110 and the inner one on 14 to 106.
  inner.init(static_cast<int16_t>(px + 4), static_cast<int16_t>(py + 4), static_cast<int16_t>(w - 8),
             static_cast<int16_t>(h - 8), 0, outline);
}

void DoublePanel::draw() {
  Panel* panels[] = {&outer, &inner};
  // The outer panel's fill would wipe out the inner one, so it is drawn first.
  for (Panel* p : panels) p->draw();
}

}  // namespace uikit
