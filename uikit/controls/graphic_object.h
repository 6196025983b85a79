// Base of the toolkit's screen objects: a position, a colour and the viewport in force when the
// object was constructed. Virtual slots: show, setPosition, hide; derived classes append theirs.
#pragma once

#include <cstdint>

#include "machine/graphics/graphics.h"

namespace uikit {

class GraphicObject {
 public:
  GraphicObject();  // records the current viewport, sets nothing else

  virtual void show();                               // plots (x, y) in colour
  virtual void setPosition(int16_t px, int16_t py);  // position offset by the recorded viewport
  virtual void hide();                               // no visible effect

  void moveTo(int16_t px, int16_t py);  // hide, then setPosition; draws nothing
  void place(int16_t px, int16_t py, int16_t c);
  void restoreViewport();
  void setColour(int16_t c);
  int16_t getColour();
  int16_t screenX();
  int16_t screenY();

  int16_t x = 0;
  int16_t y = 0;
  int16_t colour = 0;
  bgi::viewporttype viewport = {};
};

}  // namespace uikit
