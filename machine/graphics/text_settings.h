// SPDX-License-Identifier: MIT
// Internal to the graphics library: the text settings in force and the measures derived from them,
// shared by the style routines, the text drawing and initgraph's reset.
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
// DEFAULT_FONT, HORIZ_DIR, size 1, LEFT_TEXT and TOP_TEXT. Registered fonts stay registered.
void resetTextState();

// Length of the text along its direction and across it, in pixels, in the settings in force.
int textAlong(const char* text);
int textAcross();

}  // namespace bgi::detail
