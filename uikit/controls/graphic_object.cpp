// SPDX-License-Identifier: MIT
#include "uikit/controls/graphic_object.h"

namespace uikit {

// Captures the viewport in force at construction, which setPosition later uses to turn viewport
// coordinates into screen ones. moveTo and place go through that virtual setPosition, so an
// override affects them too.
GraphicObject::GraphicObject() {
  bgi::getviewsettings(&viewport);
}

void GraphicObject::show() {
  bgi::putpixel(x, y, colour);
}

void GraphicObject::setPosition(int16_t px, int16_t py) {
  // With a viewport starting at 100, px 20 gives x 120.
  x = static_cast<int16_t>(px + viewport.left);
  y = static_cast<int16_t>(py + viewport.top);
}

void GraphicObject::hide() {}

void GraphicObject::moveTo(int16_t px, int16_t py) {
  // Runs before the position changes, so an overriding hide still sees the old place.
  hide();
  setPosition(px, py);
}

void GraphicObject::place(int16_t px, int16_t py, int16_t c) {
  setPosition(px, py);
  colour = c;
}

void GraphicObject::restoreViewport() {
  bgi::setviewport(viewport.left, viewport.top, viewport.right, viewport.bottom, viewport.clip);
}

void GraphicObject::setColour(int16_t c) {
  colour = c;
}

int16_t GraphicObject::getColour() {
  return colour;
}

int16_t GraphicObject::screenX() {
  return static_cast<int16_t>(x + viewport.left);
}

int16_t GraphicObject::screenY() {
  return static_cast<int16_t>(y + viewport.top);
}

}  // namespace uikit
