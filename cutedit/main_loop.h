// SPDX-License-Identifier: MIT
// The editor's one polling loop: colour picking in the band, the buttons and the tools.
#pragma once

#include <cstdint>

namespace cutedit {

// Draws the selected tool button in its normal look: 1 when one was selected, else 0.
int16_t releaseToolButtons();

// Runs until the "exit" button is pressed and released on it.
void runMainLoop();

}  // namespace cutedit
