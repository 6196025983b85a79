// SPDX-License-Identifier: MIT
// Starting the tour: the graphics mode, the mouse and the fixed parts of the screen.
#pragma once

namespace tour {

// Starts 640x480 in 16 colours and draws the heading and the desk. False, with graphics closed and
// a message written, when no mouse driver answers.
bool setUpScreen();

}  // namespace tour
