// SPDX-License-Identifier: MIT
// Set-up and drawing of the controls, and the handling of presses outside the drawing area.
#pragma once

#include <cstdint>

namespace paintbox {

void setUpControls();  // tool panel, indicators, tool buttons, palette, menus
void createToolButtons();
void createPalette();
void createMenus();

void showForegroundIndicator(int16_t colour);
void showBackgroundIndicator(int16_t colour);  // in the current fill pattern
void deselectToolButtons();

// A left press outside the drawing area: menus, tool buttons, palette. 1 when the pass is done.
int16_t handleLeftPress();
// A right press: picks the background colour on the palette.
void handleRightPress();

// The actions of the menus' items; `item` is the menu's result (11 for nothing).
void runMenuAction(int menu, int16_t item);

}  // namespace paintbox
