// SPDX-License-Identifier: MIT
// The paint program's one polling loop.
#pragma once

namespace paintbox {

// Polls the mouse and runs each action to completion; ends only through Main, "Quit".
[[noreturn]] void runMainLoop();

}  // namespace paintbox
