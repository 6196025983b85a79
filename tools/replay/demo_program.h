// SPDX-License-Identifier: MIT
// A small program built only on the machine's services, to exercise the replay tool on its own.
//
// It opens 640x480 in 16 colours and frames the screen in white. Without a mouse driver it prints
// "no mouse" and returns 1. Then, until it ends: the left button paints the pixel under the pointer
// yellow (14), the right button light red (12); a Shift key held shows a green (2) square at
// (10, 10)-(19, 19); F1 fills (30, 10)-(39, 19) in blue (1). Keys: 'q' exits with status 3 (screen kept),
// 'x' closes the graphics mode and returns 4, 'd' sleeps one second, 's' beeps at 440 Hz for 100 ms,
// any other character is written to standard output.
#pragma once

namespace replay {

int demoMain();

}  // namespace replay
