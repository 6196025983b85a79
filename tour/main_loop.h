// SPDX-License-Identifier: MIT
// The tour's polling loop.
#pragma once

namespace tour {

// Polls the mouse and runs what a press asks for; returns when Quit is chosen.
void runMainLoop();

}  // namespace tour
