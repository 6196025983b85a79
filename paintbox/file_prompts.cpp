#include "paintbox/file_prompts.h"

#include "machine/graphics/graphics.h"
#include "paintbox/clipboard.h"
#include "uikit/controls/text_field.h"
#include "uikit/pictures/text_output.h"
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

}  // namespace

int16_t savePrompt() {
  uikit::TextField field;
  askForName(field, "Save: ");
  if (field.escPressed()) {
    mouse.hide();
    clearPromptArea();
    mouse.show();
    return 0;
  }
  mouse.hide();
  clipboard.save(field.text());
  clearPromptArea();
  mouse.show();
  return 1;
}

int16_t loadPrompt() {
  uikit::TextField field;
  askForName(field, "Load: ");
  if (field.escPressed()) {
    mouse.hide();
    clearPromptArea();
    mouse.show();
    return 0;
  }
  mouse.hide();
  clipboard.load(field.text());
  clipboard.locate(kLoadX, kLoadY);
  clipboard.draw();
  clearPromptArea();
  mouse.show();
  return 1;
}

}  // namespace paintbox
