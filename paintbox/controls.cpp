// SPDX-License-Identifier: MIT
#include "paintbox/controls.h"

#include "machine/graphics/graphics.h"
#include "paintbox/control_objects.h"
#include "paintbox/state.h"
#include "uikit/controls/panel.h"

namespace paintbox {

namespace {

// Lays out the controls around the drawing area and redraws the two colour indicators.
// setUpControls runs the whole layout at start-up, and the table below gives each tool button its
// place and icon by tool number. Positions are fixed screen coordinates, so the whole-screen
// viewport must be in force when these functions draw.
struct ToolButtonPlace {
  int16_t x, y;
  const char* name;  // also the icon file's name
};

// Entry k describes toolButtons[k], so the order here must match the tool numbers; swapping two
// entries would put one tool's icon on another's button.
constexpr ToolButtonPlace kToolButtons[kToolCount] = {
    {10, 30, "painter"},  {43, 30, "spray"}, {10, 63, "liner"}, {43, 63, "draw"},   {10, 96, "ellipse"},
    {43, 96, "fellipse"}, {10, 129, "box"},  {43, 129, "fbox"}, {10, 162, "erase"}, {43, 162, "scissor"},
};

constexpr int16_t kCellSize = 20;

}  // namespace

void setUpControls() {
  uikit::Panel toolPanel;
  toolPanel.init(5, 25, 75, 400, 0, 0);
  toolPanel.draw();
  showForegroundIndicator(foregroundColour);
  showBackgroundIndicator(backgroundColour);
  createToolButtons();
  createPalette();
  createMenus();
}

void createToolButtons() {
  for (int tool = 0; tool < kToolCount; ++tool) {
    const ToolButtonPlace& place = kToolButtons[tool];
    toolButtons[tool].init(place.x, place.y, place.name);
  }
  for (uikit::IconButton& button : toolButtons) button.draw();
  toolButtons[kDraw].select();
}

// Two columns of eight cells: the even colours on the left, the odd ones on the right.
void createPalette() {
  uikit::Panel palettePanel;
  palettePanel.init(17, 202, 51, 179, 1, 0);
  palettePanel.draw();
  // Row k holds colours 2k and 2k + 1, 21 pixels below the row before: k = 7 gives y = 355 and
  // colours 14 and 15.
  for (int16_t k = 0; k < kPaletteSize / 2; ++k) {
    int16_t y = int16_t(208 + 21 * k);
    palette[2 * k].init(22, y, kCellSize, kCellSize, int16_t(2 * k));
    palette[2 * k + 1].init(43, y, kCellSize, kCellSize, int16_t(2 * k + 1));
  }
  for (uikit::ColorCell& cell : palette) cell.draw(bgi::WHITE);
  bgi::setcolor(foregroundColour);
}

void showForegroundIndicator(int16_t colour) {
  bgi::setcolor(bgi::BLACK);
  bgi::rectangle(19, 399, 41, 421);
  bgi::setfillstyle(bgi::SOLID_FILL, colour);
  bgi::bar(20, 400, 40, 420);
  // Puts the drawing colour back, since the black frame changed it.
  bgi::setcolor(foregroundColour);
}

void showBackgroundIndicator(int16_t colour) {
  bgi::setcolor(bgi::BLACK);
  bgi::rectangle(41, 399, 63, 421);
  bgi::setfillstyle(fillPattern, colour);
  bgi::bar(42, 400, 62, 420);
  bgi::setcolor(foregroundColour);
}

void deselectToolButtons() {
  for (uikit::IconButton& button : toolButtons) {
    if (button.isSelected() == 1) button.draw();
  }
}

}  // namespace paintbox
