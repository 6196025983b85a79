// Internal to the graphics library: the text settings in force and the measures derived from them,
// shared by the style routines and the text drawing.
#pragma once

#include "machine/graphics/graphics.h"

namespace bgi::detail {

struct TextSettings {
  int font = DEFAULT_FONT;
  int direction = HORIZ_DIR;
  int charsize = 1;
  int horiz = LEFT_TEXT;
  int vert = TOP_TEXT;
  bool smallFontRegistered = false;
};

TextSettings& textSettings();

// Length of the text along its direction and across it, in pixels, in the settings in force.
int textAlong(const char* text);
int textAcross();

}  // namespace bgi::detail
