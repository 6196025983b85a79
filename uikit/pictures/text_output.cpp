// SPDX-License-Identifier: MIT
#include "uikit/pictures/text_output.h"

#include <cstdarg>
#include <cstdio>

#include "machine/graphics/graphics.h"

namespace uikit {

namespace {

// Formatting comes before the retrace wait, so that the drawing follows the retrace at once.
// vsnprintf cuts longer text and still ends it with a NUL.
void drawFormatted(int16_t x, int16_t y, const char* format, va_list args) {
  char text[kPrintBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  bgi::waitForRetrace();
  bgi::outtextxy(x, y, text);
}

}  // namespace

void printAt(int16_t x, int16_t y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  drawFormatted(x, y, format, args);
  va_end(args);
}

void printAtRef(int16_t& x, int16_t& y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // x and y are passed on by value, which leaves the caller's variables unchanged.
  drawFormatted(x, y, format, args);
  va_end(args);
}

void printLine(int16_t& x, int16_t& y, const char* format, ...) {
  char text[kPrintBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  bgi::textsettingstype settings;
  bgi::gettextsettings(&settings);
  bgi::waitForRetrace();
  bgi::outtextxy(x, y, text);
  // Text 8 pixels high gives an advance of 10: horizontal text takes y from 50 to 60, while
  // vertical text moves x by that amount and leaves y alone.
  const int advance = bgi::textheight(text) + 2;
  if (settings.direction == bgi::HORIZ_DIR)
    y = static_cast<int16_t>(y + advance);
  else if (settings.direction == bgi::VERT_DIR)
    x = static_cast<int16_t>(x + advance);
}

}  // namespace uikit
