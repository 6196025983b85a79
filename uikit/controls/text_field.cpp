// SPDX-License-Identifier: MIT
#include "uikit/controls/text_field.h"

#include <cctype>
#include <cstring>

#include "machine/dos/keyboard.h"
#include "machine/graphics/graphics.h"
#include "uikit/controls/panel.h"
#include "uikit/platform/bios_utils.h"
#include "uikit/platform/mouse.h"

namespace uikit {

namespace {

// Edits one line of text in a framed box, keeping the buffer and the screen in step. The edit
// methods clear the key flags they wait for and repeat step until one is set or, in editOrClick,
// the mouse is pressed. step draws the field if needed, blinks the cursor line and handles at most
// one key. The helpers rely on the graphics library's current colour, and the blink clock is
// common to the fields while each keeps its own blink phase.
constexpr uint32_t kBlinkTicks = 5;

// The blink clock, shared by every field of the program.
bool blinkStarted = false;
uint32_t lastBlinkChange = 0;

// Key codes as getch gives them; the extended ones follow a 0.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
// These codes are also those of letters, 72 being H, so step compares them only after it has read
// a 0.
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kDelete = 83;

int charWidth() {
  return bgi::textwidth("x");
}
int charHeight() {
  return bgi::textheight("H");
}

int16_t capacityOf(const TextField& f) {
  const int cw = charWidth();
  // Undoes the width formula of init: 10 characters of 8 pixels give a width of 82, and (82 - 2) /
  // 8 is 10 again. A character width of 0 gives capacity 0 instead of a division by zero.
  const int capacity = cw > 0 ? (f.width - 2) / cw : 0;
  // Another font may measure narrower than the one the field was sized in; the buffer still bounds it.
  return static_cast<int16_t>(capacity > TextField::kMaxCapacity ? TextField::kMaxCapacity : capacity);
}

void clearArea(const TextField& f) {
  const int th = charHeight();
  bgi::setfillstyle(bgi::SOLID_FILL, f.backgroundColour);
  bgi::bar(f.x - 2, f.y - th + 1, f.x + f.width + 2, f.y + th - 2);
}

// Hides the mouse cursor around clearing the text area, with a retrace wait when asked.
void clearWithMouse(const TextField& f, bool retrace) {
  mouse.hide();
  if (retrace) bgi::waitForRetrace();
  clearArea(f);
  mouse.show();
}

// Uses the current drawing colour, so textColour must be set before the call. outtextxy paints
// only the glyphs, so text that shrinks or shifts needs clearArea first.
void writeText(const TextField& f) {
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::CENTER_TEXT);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(f.x, f.y, f.text_);
}

void moveInsertionPoint(TextField& f, int index) {
  // cursor is x plus a character index, not a pixel column: with x = 100, 8-pixel characters and
  // index 3, cursor is 103 and cursorLineX is 123.
  f.cursor = static_cast<int16_t>(f.x + index);
  f.cursorLineX = static_cast<int16_t>(f.x + index * charWidth() - 1);
}

// Draws the cursor line in the colour over the whole screen's viewport.
void drawCursorLine(TextField& f, int colour, bool erasing) {
  bgi::viewporttype saved;
  bgi::getviewsettings(&saved);
  // A smaller viewport could clip the line; the caller's own is put back at the end.
  bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  bgi::setcolor(colour);
  const int16_t px = mouse.x();
  const int16_t py = mouse.y();
  if (px > f.x - 20 && px < f.x + f.width + 20 && py > f.y - 20 && py < f.y + 40) mouse.hide();
  const int th = charHeight();
  bgi::line(f.cursorLineX, f.y - th + 2, f.cursorLineX, f.y + th - 2);
  if (erasing) {
    bgi::setwritemode(bgi::COPY_PUT);
    // step writes text after hideCursor, which would come out in the background colour if the text
    // colour were not set again here.
    bgi::setcolor(f.textColour);
  }
  mouse.show();
  bgi::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
}

}  // namespace

void TextField::init(int16_t px, int16_t py, int16_t capacity, int16_t upper) {
  // text_ has 82 bytes, room for 81 characters and the NUL: 100 becomes 81, a negative capacity 0.
  if (capacity > kMaxCapacity) capacity = kMaxCapacity;
  if (capacity < 0) capacity = 0;
  x = px;
  y = py;
  width = static_cast<int16_t>(capacity * charWidth() + 2);
  upperCase = upper;
  reset();
}

// Puts the colours back to 0 and 7, so setColours has to follow init or reset. With drawn at 0,
// the next step paints the field.
void TextField::reset() {
  cursor = x;
  text_[0] = '\0';
  drawn = 0;
  escFlag = enterFlag = upFlag = downFlag = 0;
  textColour = 0;
  backgroundColour = 7;
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  cursorLineX = static_cast<int16_t>(x - 1);
  cursorVisible = 1;
}

void TextField::draw() {
  mouse.hide();
  const int th = charHeight();
  Panel frame;
  frame.init(static_cast<int16_t>(x - 4), static_cast<int16_t>(y - th - 1), static_cast<int16_t>(width + 8),
             static_cast<int16_t>(th + 10), 0, 1);
  frame.draw();
  escFlag = enterFlag = 0;
  // Panel::draw leaves its edge colour set, so the text colour is chosen after it.
  bgi::setcolor(textColour);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  clearArea(*this);
  bgi::waitForRetrace();
  writeText(*this);
  // The insertion point goes to the end, or onto the last place when the text fills the field.
  const int capacity = capacityOf(*this);
  int index = static_cast<int>(std::strlen(text_));
  if (index >= capacity) index = capacity > 0 ? capacity - 1 : 0;
  moveInsertionPoint(*this, index);
  drawn = 1;
  mouse.show();
}

void TextField::step() {
  if (drawn == 0) draw();
  bgi::setcolor(textColour);
  blink();
  if (!dos::kbhit()) return;
  const int c = dos::getch();
  if (c == kEnter) {
    enterFlag = 1;
    return;
  }
  if (c == kEsc) {
    escFlag = 1;
    return;
  }
  const int capacity = capacityOf(*this);
  const int n = static_cast<int>(std::strlen(text_));
  const int i = cursor - x;
  // Moves the insertion point with the cursor line erased meanwhile.
  auto moveTo = [this](int index) {
    // hideCursor draws at the stored column, so the old line must go before cursorLineX changes.
    hideCursor();
    moveInsertionPoint(*this, index);
    if (cursorVisible == 1) showCursor();
  };
  if (c == kBackspace) {
    if (i == 0) {
      beep();
    } else if (i >= n) {
      hideCursor();
      text_[n - 1] = '\0';
      clearWithMouse(*this, true);
      moveInsertionPoint(*this, n - 1);
      if (cursorVisible == 1) showCursor();
    } else {
      hideCursor();
      clearWithMouse(*this, true);
      // Positions given to deleteChar count from 1: with "ABCD" and i = 2, Backspace passes 2 for
      // the B and the insertion point moves to 1, while Delete passes 3 for the C.
      deleteChar(text_, static_cast<int16_t>(i));
      writeText(*this);
      moveInsertionPoint(*this, i - 1);
      if (cursorVisible == 1) showCursor();
    }
  } else if (c == 0) {
    switch (dos::getch()) {
      case kHome:
        moveTo(0);
        break;
      case kUp:
        upFlag = 1;
        break;
      case kLeft:
        moveTo(i > 0 ? i - 1 : 0);
        break;
      case kRight:
        if (i != n) moveTo(i + 1 > capacity ? capacity : i + 1);
        break;
      case kEnd:
        moveTo(n);
        break;
      case kDown:
        downFlag = 1;
        break;
      case kDelete:
        if (i < n) {
          hideCursor();
          clearWithMouse(*this, false);
          deleteChar(text_, static_cast<int16_t>(i + 1));
          writeText(*this);
          if (cursorVisible == 1) showCursor();
        } else {
          beep();
        }
        break;
      default:
        break;  // Insert, PgUp, PgDn, function keys: nothing
    }
  } else if (n >= capacity) {
    beep();
  } else {
    char ch = static_cast<char>(c);
    if (upperCase == 1) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    hideCursor();
    if (i >= n) {
      // n is below the capacity here, so at most 80, and the NUL lands on text_[81] at the latest.
      // Appending shifts no glyph, so only the insertion below clears the area.
      text_[n] = ch;
      text_[n + 1] = '\0';
    } else {
      insertChar(text_, static_cast<int16_t>(i), ch);
      clearWithMouse(*this, false);
    }
    moveInsertionPoint(*this, i + 1);
    if (cursorVisible == 1) showCursor();
  }
  // Every key but Enter and Esc ends with the text written again.
  bgi::settextjustify(bgi::LEFT_TEXT, bgi::CENTER_TEXT);
  bgi::waitForRetrace();
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  mouse.hide();
  bgi::outtextxy(x, y, text_);
  mouse.show();
}

void TextField::edit() {
  // A flag left by an earlier edit would end the loop at once. Up and Down are not tested here, so
  // they do not end this edit.
  escFlag = enterFlag = 0;
  if (cursorVisible == 1) showCursor();
  while (enterFlag == 0 && escFlag == 0) step();
  if (cursorVisible == 1) hideCursor();
}

void TextField::editOrArrow() {
  escFlag = enterFlag = upFlag = downFlag = 0;
  while (enterFlag == 0 && escFlag == 0 && upFlag == 0 && downFlag == 0) step();
  if (cursorVisible == 1) hideCursor();
}

// A click sets no flag, so four flags at 0 afterwards mean that the mouse ended the edit. It does
// not wait for the release, and a button already down ends it before a key is read.
void TextField::editOrClick() {
  escFlag = enterFlag = upFlag = downFlag = 0;
  while (enterFlag == 0 && escFlag == 0 && upFlag == 0 && downFlag == 0 && !mouse.leftPressed()) step();
  if (cursorVisible == 1) hideCursor();
}

void TextField::showCursor() {
  drawCursorLine(*this, textColour, false);
}

void TextField::hideCursor() {
  drawCursorLine(*this, backgroundColour, true);
}

void TextField::blink() {
  const uint32_t now = biosTicks();
  if (!blinkStarted) {
    blinkStarted = true;
    lastBlinkChange = now;
  }
  // Unsigned difference: a count gone back to 0 at midnight counts as time passed.
  if (now - lastBlinkChange < kBlinkTicks) return;
  if (cursorVisible == 1) {
    hideCursor();
    cursorVisible = 0;
  } else {
    showCursor();
    cursorVisible = 1;
  }
  // Counting from now means that a long pause brings one change, not a burst of them.
  lastBlinkChange = now;
}

int16_t TextField::isDrawn() {
  return drawn;
}

int16_t TextField::enterPressed() {
  return enterFlag;
}

int16_t TextField::escPressed() {
  return escFlag;
}

int16_t TextField::upPressed() {
  return upFlag;
}

int16_t TextField::downPressed() {
  return downFlag;
}

char* TextField::text() {
  return text_;
}

// s must not be null. A field for 10 characters keeps the first 10 of a 14-character string. The
// screen and the insertion point stay unchanged until draw sets both from the new text.
void TextField::setText(const char* s) {
  // At most as many characters as the field holds, so editing keeps within the buffer.
  const size_t limit = static_cast<size_t>(capacityOf(*this));
  size_t n = std::strlen(s);
  if (n > limit) n = limit;
  std::memcpy(text_, s, n);
  text_[n] = '\0';
}

void TextField::setColours(int16_t textC, int16_t backgroundC) {
  textColour = textC;
  backgroundColour = backgroundC;
}

int16_t TextField::isPointerOver() {
  const int th = charHeight();
  const int16_t px = mouse.x();
  const int16_t py = mouse.y();
  return (px > x - 4 && px < x + width + 4 && py > y - th - 1 && py < y + th + 2) ? 1 : 0;
}

}  // namespace uikit
