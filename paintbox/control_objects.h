// SPDX-License-Identifier: MIT
// The controls around the drawing area: tool buttons, palette cells, menu titles and their menus.
#pragma once

#include "paintbox/state.h"
#include "uikit/controls/color_cell.h"
#include "uikit/controls/icon_button.h"
#include "uikit/pictures/menu_title.h"
#include "uikit/pictures/pull_down_menu.h"

namespace paintbox {

constexpr int kPaletteSize = 16;

enum MenuNumber { kMainMenu = 0, kPatternsMenu = 1, kEditMenu = 2, kMenuCount = 3 };

using MenuItems = char[uikit::PullDownMenu::kSlots][uikit::PullDownMenu::kSlotSize];

extern uikit::PullDownMenu menus[kMenuCount];
extern uikit::MenuTitle menuTitles[kMenuCount];
extern uikit::IconButton toolButtons[kToolCount];  // by tool number
extern uikit::ColorCell palette[kPaletteSize];     // cell k shows colour k
extern MenuItems menuItems[kMenuCount];            // item k in slot k; slot 0 stays empty

}  // namespace paintbox
