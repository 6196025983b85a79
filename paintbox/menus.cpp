// SPDX-License-Identifier: MIT
// The menu bar: Main, Patterns and Edit, and what their items do.
#include <cstring>

#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "paintbox/control_objects.h"
#include "paintbox/controls.h"
#include "paintbox/drawing_area.h"
#include "paintbox/file_prompts.h"
#include "paintbox/state.h"
#include "paintbox/undo.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

namespace {

// Builds the three menus of the menu bar and carries out the item chosen in one. createMenus
// copies the item texts into menuItems and hands each menu its own block; later runMenuAction
// receives the menu's number and the chosen item's and acts on them. Item numbers start at 1, so
// item n is entry n - 1 of its text table.
struct PatternItem {
  const char* text;
  int16_t pattern;
};

// LINE_FILL, XHATCH_FILL and USER_FILL are not offered.
constexpr PatternItem kPatterns[] = {
    {"Empty", bgi::EMPTY_FILL},         {"Solid", bgi::SOLID_FILL},       {"Lt Slash", bgi::LTSLASH_FILL},
    {"Slash", bgi::SLASH_FILL},         {"Bk Slash1", bgi::BKSLASH_FILL}, {"Bk Slash2", bgi::LTBKSLASH_FILL},
    {"Hatch", bgi::HATCH_FILL},         {"Mesh", bgi::INTERLEAVE_FILL},   {"Wide Dot", bgi::WIDE_DOT_FILL},
    {"Close Dot", bgi::CLOSE_DOT_FILL},
};
constexpr int kPatternCount = sizeof kPatterns / sizeof kPatterns[0];

struct MenuPlace {
  int16_t x;
  const char* title;
};

constexpr MenuPlace kMenus[kMenuCount] = {{0, "Main"}, {100, "Patterns"}, {250, "Edit"}};
constexpr int16_t kMenuTop = 11;

// These numbers follow the order of the texts in createMenus; moving a text without its number
// would run the wrong action.
enum MainItem : int16_t { kNew = 1, kLoad = 2, kQuit = 3 };
enum EditItem : int16_t { kUndo = 1 };

// The copy stops one byte short of the slot, so the last byte keeps its initial zero and a long
// text is cut but still terminated.
void setItem(int menu, int item, const char* text) {
  std::strncpy(menuItems[menu][item], text, uikit::PullDownMenu::kSlotSize - 1);
}

void quit() {
  constexpr unsigned kQuitPause = 750;  // milliseconds, in text mode
  uikit::mouse.hide();
  bgi::closegraph();
  dos::delay(kQuitPause);
  dos::exit(0);
}

}  // namespace

void createMenus() {
  const char* mainItems[] = {"New", "Load", "Quit"};
  const char* editItems[] = {"Undo"};
  int16_t counts[kMenuCount] = {3, int16_t(kPatternCount), 1};
  for (int menu = 0; menu < kMenuCount; ++menu) {
    menuTitles[menu].init(kMenus[menu].x, 0, bgi::BLACK, bgi::WHITE, bgi::WHITE, bgi::BLACK,
                          kMenus[menu].title);
    for (int item = 1; item <= counts[menu]; ++item) {
      const char* text = menu == kMainMenu       ? mainItems[item - 1]
                         : menu == kPatternsMenu ? kPatterns[item - 1].text
                                                 : editItems[item - 1];
      setItem(menu, item, text);
    }
    menus[menu].init(kMenus[menu].x, kMenuTop, counts[menu], menuItems[menu]);
  }
}

void runMenuAction(int menu, int16_t item) {
  switch (menu) {
    case kMainMenu:
      if (item == kNew) clearDrawingArea();
      if (item == kLoad) loadPrompt();
      if (item == kQuit) quit();
      break;
    case kPatternsMenu:
      // The menu's result for nothing, 11, falls outside 1 to 10 and keeps the old pattern; an
      // eleventh pattern would collide with it. Item 8, "Mesh", reads entry 7, INTERLEAVE_FILL.
      if (item >= 1 && item <= kPatternCount) fillPattern = kPatterns[item - 1].pattern;
      // Drawn again whatever was chosen, nothing included.
      showBackgroundIndicator(backgroundColour);
      break;
    case kEditMenu:
      if (item == kUndo) undo();
      break;
    default:
      break;
  }
}

}  // namespace paintbox
