// SPDX-License-Identifier: MIT
/// \file
/// The keyboard as the run time offers it: a BIOS-like buffer of 15 keys.
#pragma once

namespace dos {

int kbhit();  ///< non-zero while a key is waiting
/// Reads a key without echo, waiting for one: the character, or 0 and then the scan code for extended
/// keys (Home 71, Up 72, PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81, Insert 82, Delete 83,
/// F1-F10 59-68).
int getch();

}  // namespace dos
