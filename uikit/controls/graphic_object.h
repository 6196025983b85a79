// SPDX-License-Identifier: MIT
/// \file
/// Base of the toolkit's screen objects: a position, a colour and the viewport in force when the
/// object was constructed. Virtual slots: show, setPosition, hide; derived classes append theirs.
#pragma once

#include <cstdint>

#include "machine/graphics/graphics.h"

namespace uikit {

/// The base of the toolkit's screen objects: a position, a colour and the viewport in force when the
/// object was constructed.
class GraphicObject {
 public:
  GraphicObject();  ///< records the current viewport, sets nothing else

  virtual void show();                               ///< plots (x, y) in colour
  virtual void setPosition(int16_t px, int16_t py);  ///< position offset by the recorded viewport
  virtual void hide();                               ///< no visible effect

  void moveTo(int16_t px, int16_t py);            ///< hide, then setPosition; draws nothing
  void place(int16_t px, int16_t py, int16_t c);  ///< setPosition, then the colour
  void restoreViewport();                         ///< puts the recorded viewport back in force
  void setColour(int16_t c);                      ///< sets the colour
  int16_t getColour();                            ///< the colour
  int16_t screenX();                              ///< x plus the recorded viewport's left edge
  int16_t screenY();                              ///< y plus the recorded viewport's top edge

  int16_t x = 0;       ///< horizontal position in screen pixels (for most controls the left edge)
  int16_t y = 0;       ///< vertical position in screen pixels (for most controls the top edge)
  int16_t colour = 0;  ///< colour number used by show
  bgi::viewporttype viewport = {};  ///< the viewport in force when the object was constructed
};

}  // namespace uikit
