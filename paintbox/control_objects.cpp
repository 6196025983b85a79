// SPDX-License-Identifier: MIT
#include "paintbox/control_objects.h"

namespace paintbox {

// Defined in the order they are constructed: menus, titles, tool buttons, palette cells.
uikit::PullDownMenu menus[kMenuCount];
uikit::MenuTitle menuTitles[kMenuCount];
uikit::IconButton toolButtons[kToolCount];
uikit::ColorCell palette[kPaletteSize];
MenuItems menuItems[kMenuCount] = {};

}  // namespace paintbox
