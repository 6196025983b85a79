// SPDX-License-Identifier: MIT
/// \file
/// Formatted text on the graphics screen, drawn with outtextxy in the current text settings after a
/// retrace wait. The cursor is not hidden and no colour or font is set: callers do that.
#pragma once

#include <cstdint>

namespace uikit {

/// Formatted output is cut to fit this buffer (139 characters and the NUL).
constexpr int kPrintBufferSize = 140;

/// Draws the formatted text at (x, y).
void printAt(int16_t x, int16_t y, const char* format, ...) __attribute__((format(printf, 3, 4)));
/// Draws at the variables' current values and changes neither.
void printAtRef(int16_t& x, int16_t& y, const char* format, ...) __attribute__((format(printf, 3, 4)));
/// Draws at the variables' values, then moves them to the next line (textheight + 2 pixels further).
void printLine(int16_t& x, int16_t& y, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace uikit
