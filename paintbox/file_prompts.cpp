// SPDX-License-Identifier: MIT
#include "paintbox/file_prompts.h"

#include <cerrno>
#include <cstring>

#include "machine/dos/runtime.h"
#include "machine/graphics/graphics.h"
#include "paintbox/clipboard.h"
#include "uikit/controls/text_field.h"
#include "uikit/pictures/text_output.h"
#include "uikit/platform/bios_utils.h"
#include "uikit/platform/mouse.h"

namespace paintbox {

using uikit::mouse;

namespace {

constexpr int16_t kNameLength = 8;

// Shows the label and the field and edits until Enter or Esc. The label is written left- and
// top-justified so it sits on the rows of the field's text, whatever justification was left behind.
void askForName(uikit::TextField& field, const char* label) {
  field.init(550, 30, kNameLength, 0);
  bgi::setcolor(bgi::WHITE);
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  uikit::printAt(500, 26, "%s", label);
  while (!field.enterPressed() && !field.escPressed()) field.step();
}

void clearPromptArea() {
  bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
  bgi::bar(500, 20, bgi::getmaxx(), 40);
}

// The prompt under that label. After Enter, `use` gets the typed name with the cursor hidden, before
// the prompt area is cleared; after Esc only the prompt area is cleared.
int16_t prompt(const char* label, void (*use)(const char* name)) {
  uikit::TextField field;
  askForName(field, label);
  if (field.escPressed()) {
    mouse.hide();
    clearPromptArea();
    mouse.show();
    return 0;
  }
  mouse.hide();
  use(field.text());
  clearPromptArea();
  mouse.show();
  return 1;
}

}  // namespace

int16_t savePrompt() {
  return prompt("Save: ", [](const char* name) {
    // A save that fails leaves any earlier file as it was; the user hears and reads why.
    if (clipboard.save(name) == 0) {
      dos::printError("paintbox: could not save %s: %s\n", name, std::strerror(errno));
      uikit::beep();
    }
  });
}

int16_t loadPrompt() {
  return prompt("Load: ", [](const char* name) {
    clipboard.load(name);
    clipboard.locate(kLoadX, kLoadY);
    clipboard.draw();
  });
}

}  // namespace paintbox
