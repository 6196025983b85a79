// SPDX-License-Identifier: MIT
/// \file
/// The BIOS clock and keyboard flags, the keyboard buffer, two in-place string edits and the beep.
#pragma once

#include <cstdint>

namespace uikit {

uint32_t biosTicks();       ///< BIOS tick count, about 18.2 a second from midnight
void waitTicks(int16_t n);  ///< returns once n ticks have passed; at once for n <= 0

int16_t altDown();         ///< 1 while Alt is held
int16_t ctrlDown();        ///< 1 while Ctrl is held
int16_t leftShiftDown();   ///< 1 while the left Shift is held
int16_t rightShiftDown();  ///< 1 while the right Shift is held

void flushKeyboard();  ///< drops every key waiting

/// Removes the character at 1-based position p.
char* deleteChar(char* s, int16_t p);
/// Inserts c before the character at 0-based index i (appends when i is the length). The caller
/// leaves room for one more character; the tail from i holds at most 81 characters.
char* insertChar(char* s, int16_t i, char c);

void beep();  ///< 440 Hz then 880 Hz, 100 ms each

}  // namespace uikit
