// SPDX-License-Identifier: MIT
// The "Save: " and "Load: " prompts: a name field right of the menu bar, modal until Enter or Esc.
#pragma once

#include <cstdint>

namespace paintbox {

// Where a loaded picture is drawn: eight pixels inside the drawing area's top-left corner.
constexpr int16_t kLoadX = 110;
constexpr int16_t kLoadY = 60;

int16_t savePrompt();  // writes the clipboard under the typed name; 1 after Enter, 0 after Esc
int16_t loadPrompt();  // reads the typed file into the clipboard and draws it; 1 after Enter, 0 after Esc

}  // namespace paintbox
