// SPDX-License-Identifier: MIT
#include "uikit/controls/text_field.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/uikit/controls/control_fixture.h"
#include "uikit/platform/bios_utils.h"

namespace uikit {
namespace {

using testing::ControlFixture;

// Drives a TextField with simulated keys and checks its text, insertion point, cursor line, flags
// and beeps. A script string becomes scan code and character pairs, which are queued on the host;
// step() then handles one key, while the edit methods loop until their closing event and so need
// it arranged beforehand. Blinking runs on a clock shared by the fields, so tests that look at the
// cursor line first bring it to a known phase.
struct Key {
  uint8_t scan, ch;
};

// Keys written as text: plain characters, or <NAME> for the named keys.
std::vector<Key> keys(const std::string& script) {
  // Keys with character 0 can be told apart only by their scan code; BS, ENTER and ESC carry a
  // character as well.
  static const struct {
    const char* name;
    Key key;
  } named[] = {{"BS", {14, 8}},   {"ENTER", {28, 13}}, {"ESC", {1, 27}}, {"HOME", {71, 0}}, {"UP", {72, 0}},
               {"PGUP", {73, 0}}, {"L", {75, 0}},      {"R", {77, 0}},   {"END", {79, 0}},  {"DOWN", {80, 0}},
               {"INS", {82, 0}},  {"DEL", {83, 0}},    {"F1", {59, 0}}};
  std::vector<Key> out;
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '<') {
      // A script must close each '<' with a '>', and '<' itself cannot be typed as plain text.
      // "a<BS>" gives {30, 'a'} and {14, 8}.
      const size_t end = script.find('>', i);
      const std::string name = script.substr(i + 1, end - i - 1);
      for (const auto& n : named) {
        // A name that is not in the table adds no key.
        if (name == n.name) out.push_back(n.key);
      }
      // Stops on the '>', which the loop's increment then skips.
      i = end;
    } else {
      // Plain characters share scan code 30, so the field has to go by the character.
      out.push_back({30, static_cast<uint8_t>(script[i])});
    }
  }
  return out;
}

class TextFieldTest : public ControlFixture {
 protected:
  static constexpr int16_t kX = 150;
  static constexpr int16_t kY = 100;

  void SetUp() override {
    ControlFixture::SetUp();
    startHigh();
    // Capacity 8, with conversion to upper case off.
    field.init(kX, kY, 8, 0);
  }
  // Types the keys one editing step each.
  void type(TextField& f, const std::string& script) {
    for (const Key& k : keys(script)) {
      host().typeKey(k.scan, k.ch);
      f.step();
    }
  }
  void type(const std::string& script) { type(field, script); }
  int beeps() {
    int n = 0;
    // The log covers the whole test, so a caller that wants the beeps of one case subtracts the
    // earlier count.
    for (const auto& change : host().speakerLog()) n += change.hz == 440;
    return n;
  }
  // cursor advances by one per character, not by pixels: after "abc" it is 153, which gives index
  // 3, while the line is drawn at x = 173.
  int16_t index() const { return static_cast<int16_t>(field.cursor - field.x); }
  // Steps with time passing until the blink phase is the one asked for; it then holds for 5 ticks.
  void blinkTo(TextField& f, int16_t visible) {
    for (int i = 0; i < 2 && f.cursorVisible != visible; ++i) {
      // Six ticks outlast a phase of five, so the next step changes the phase.
      passTicks(6);
      f.step();
    }
    ASSERT_EQ(f.cursorVisible, visible);
  }
  TextField field;
};

TEST_F(TextFieldTest, InitSizesTheFieldAndClampsTheCapacity) {
  // Eight characters of 8 pixels plus 2.
  EXPECT_EQ(field.width, 66);
  EXPECT_EQ(field.cursor, kX);
  EXPECT_EQ(field.cursorLineX, kX - 1);
  EXPECT_EQ(field.cursorVisible, 1);
  EXPECT_EQ(field.textColour, 0);
  EXPECT_EQ(field.backgroundColour, 7);
  EXPECT_EQ(field.isDrawn(), 0);
  EXPECT_STREQ(field.text(), "");
  TextField large;
  large.init(10, 10, 100, 0);
  // The requested 100 characters are cut to 81.
  EXPECT_EQ(large.width, 81 * 8 + 2);
}

TEST_F(TextFieldTest, KeysEditTheTextAndMoveTheInsertionPoint) {
  struct Case {
    int16_t upper;
    const char* script;
    const char* text;
    int16_t index;
    int beeps;
  };
  // Backspace at the start, Delete at the end and typing into a full field beep and change
  // nothing, wherever the insertion point is in the full text. Arrows that cannot move further
  // stay silent, and unassigned keys are ignored.
  const Case cases[] = {
      {0, "abc", "abc", 3, 0},
      {0, "abc<BS>", "ab", 2, 0},
      {0, "abc<L><BS>", "ac", 1, 0},
      {0, "abc<HOME><BS>", "abc", 0, 1},
      {0, "<BS>", "", 0, 1},
      {0, "abc<HOME><DEL>", "bc", 0, 0},
      {0, "abc<L><DEL>", "ab", 2, 0},
      {0, "abc<DEL>", "abc", 3, 1},
      {0, "<DEL>", "", 0, 1},
      {0, "abc<L><L>x", "axbc", 2, 0},
      {0, "abc<HOME>x", "xabc", 1, 0},
      {0, "abcdefghi", "abcdefgh", 8, 1},
      {0, "abcdefgh<HOME>x", "abcdefgh", 0, 1},
      {0, "ab<L><L><L>", "ab", 0, 0},
      {0, "ab<R>", "ab", 2, 0},
      {0, "abc<HOME><R><R>", "abc", 2, 0},
      {0, "abc<HOME><END>", "abc", 3, 0},
      {0, "ab<PGUP><F1><INS>", "ab", 2, 0},
      {0, "a b\t", "a b\t", 4, 0},
      {0, "aB1", "aB1", 3, 0},
      {1, "aB1", "AB1", 3, 0},
      {1, "ab<HOME>c", "CAB", 1, 0},
  };
  for (const Case& c : cases) {
    const int beepsBefore = beeps();
    field.init(kX, kY, 8, c.upper);
    type(c.script);
    EXPECT_STREQ(field.text(), c.text) << c.script;
    EXPECT_EQ(index(), c.index) << c.script;
    // The line stands one pixel left of the character cell: index 3 gives 150 + 24 - 1 = 173.
    EXPECT_EQ(field.cursorLineX, kX + c.index * 8 - 1) << c.script;
    EXPECT_EQ(beeps() - beepsBefore, c.beeps) << c.script;
    EXPECT_EQ(field.enterPressed() + field.escPressed() + field.upPressed() + field.downPressed(), 0);
  }
}

TEST_F(TextFieldTest, EnterEscAndTheArrowsSetTheirFlags) {
  struct Case {
    const char* script;
    int16_t enter, esc, up, down;
    const char* text;
  };
  const Case cases[] = {{"<ENTER>", 1, 0, 0, 0, ""},
                        {"ab<ENTER>", 1, 0, 0, 0, "ab"},
                        {"ab<ESC>", 0, 1, 0, 0, "ab"},
                        {"<UP>", 0, 0, 1, 0, ""},
                        {"<DOWN>", 0, 0, 0, 1, ""}};
  for (const Case& c : cases) {
    // init() also clears the flags and text left by the previous case.
    field.init(kX, kY, 8, 0);
    type(c.script);
    EXPECT_EQ(field.enterPressed(), c.enter) << c.script;
    EXPECT_EQ(field.escPressed(), c.esc) << c.script;
    EXPECT_EQ(field.upPressed(), c.up) << c.script;
    EXPECT_EQ(field.downPressed(), c.down) << c.script;
    EXPECT_STREQ(field.text(), c.text) << c.script;
  }
}

TEST_F(TextFieldTest, TheLastOfEightyOneCharactersFitsAndTheNextBeeps) {
  TextField large;
  large.init(10, 300, 120, 0);
  const std::string full(81, 'q');
  // The capacity is 81 despite the 120 asked for, so the 82nd key is refused with a beep.
  type(large, full + "r");
  EXPECT_EQ(std::string(large.text()), full);
  EXPECT_EQ(beeps(), 1);
  large.setText(std::string(90, 's').c_str());
  // setText() cuts a text that is too long instead of refusing it.
  EXPECT_EQ(std::string(large.text()), std::string(81, 's'));
}

TEST_F(TextFieldTest, DrawFramesTheAreaAndPutsTheInsertionPointAtTheEnd) {
  screen.clear(0);
  field.setText("abc");
  field.draw();
  EXPECT_EQ(field.isDrawn(), 1);
  EXPECT_EQ(index(), 3);
  // Sunken outline (x - 4, y - 9)-(x + 70, y + 9), light grey area inside.
  EXPECT_EQ(pixel(kX - 4, kY - 9), 8u);
  EXPECT_EQ(pixel(kX + 70, kY - 9), 15u);
  EXPECT_EQ(pixel(kX - 4, kY + 9), 15u);
  EXPECT_EQ(pixel(kX + 70, kY + 9), 15u);
  EXPECT_EQ(pixel(kX - 2, kY - 7), 7u);
  EXPECT_EQ(pixel(kX + 68, kY + 6), 7u);
  EXPECT_EQ(pixel(kX - 3, kY), 7u);                         // the panel's grey between frame and area
  // Three letters take 24 pixels, up to kX + 23. The cursor line for index 3 is in that last
  // column, so it does not disturb this range.
  EXPECT_TRUE(allOf(kX + 24, kY - 7, kX + 68, kY + 6, 7));  // nothing beyond the three letters
  EXPECT_FALSE(allOf(kX, kY - 7, kX + 23, kY + 6, 7));      // ink of the letters

  // A full field puts the insertion point on the last place.
  field.setText("abcdefgh");
  field.draw();
  // Typing the same eight characters leaves index 8 instead; draw() stops one short of that.
  EXPECT_EQ(index(), 7);
}

TEST_F(TextFieldTest, AKeyThatDoesNothingStillWritesTheText) {
  type("ab");
  bgi::setfillstyle(bgi::SOLID_FILL, 4);
  // Covers the two letters with colour 4, so any text written again breaks up the solid block.
  bgi::bar(kX, kY - 7, kX + 15, kY + 6);
  type("<F1>");
  EXPECT_FALSE(allOf(kX, kY - 7, kX + 15, kY + 6, 4));
  EXPECT_STREQ(field.text(), "ab");
}

TEST_F(TextFieldTest, TheCursorLineFollowsTheInsertionPoint) {
  type("abc");
  blinkTo(field, 1);
  const int top = kY - 6;
  const int bottom = kY + 6;
  // Index 3 puts the line at kX + 23, 13 pixels high.
  EXPECT_TRUE(allOf(kX + 23, top, kX + 23, bottom, 0));
  EXPECT_EQ(pixel(kX + 23, top - 1), 7u);
  type("<L>");
  EXPECT_EQ(field.cursorLineX, kX + 15);
  EXPECT_TRUE(allOf(kX + 15, top, kX + 15, bottom, 0));
  // The old line must be gone once the insertion point has moved.
  EXPECT_EQ(pixel(kX + 23, top), 7u);
  type("<HOME>");
  EXPECT_TRUE(allOf(kX - 1, top, kX - 1, bottom, 0));
  EXPECT_EQ(pixel(kX + 15, top), 7u);
  type("<L>");
  // Left at the start moves nothing, so the line stays in front of the first letter.
  EXPECT_EQ(field.cursorLineX, kX - 1);
  blinkTo(field, 0);
  EXPECT_TRUE(allOf(kX - 1, top, kX - 1, bottom, 7));
  // While the line is off, moving does not draw it.
  type("<END>");
  EXPECT_TRUE(allOf(kX + 23, top, kX + 23, bottom, 7));
  // Nor does deleting; while it is on, deleting draws it again over the text written anew.
  type("<HOME><DEL>");
  EXPECT_TRUE(allOf(kX - 1, top, kX - 1, bottom, 7));
  blinkTo(field, 1);
  type("<DEL>");
  EXPECT_TRUE(allOf(kX - 1, top, kX - 1, bottom, 0));
}

TEST_F(TextFieldTest, TheCursorBlinksFiveTicksOnAndFiveOff) {
  type("ab");
  blinkTo(field, 1);
  const uint32_t changed = biosTicks();
  int16_t phase = 1;
  for (int round = 0; round < 3; ++round) {
    uint32_t since = biosTicks();
    while (field.cursorVisible == phase) {
      // Quarter-tick steps make sure that the change is seen within the tick in which it happens.
      host().advance(testing::kTickMicros / 4);
      field.step();
      // Ends the test if the cursor stops blinking; the loop would otherwise run forever.
      ASSERT_LT(biosTicks() - since, 10u);
    }
    const uint32_t now = biosTicks();
    EXPECT_EQ(now - (round == 0 ? changed : since), 5u) << "round " << round;
    EXPECT_EQ(pixel(field.cursorLineX, kY), field.cursorVisible ? 0u : 7u);
    phase = field.cursorVisible;
  }
}

TEST_F(TextFieldTest, AllFieldsShareOneBlinkClock) {
  TextField other;
  other.init(kX, 200, 8, 0);
  type("a");
  type(other, "b");
  passTicks(6);
  field.step();  // changes field's phase and restarts the shared clock
  const int16_t otherPhase = other.cursorVisible;
  // Only 3 ticks have passed since field restarted the clock, so other must wait, although its own
  // last step was 9 ticks ago. Two more make 5 and its phase changes.
  passTicks(3);
  other.step();
  EXPECT_EQ(other.cursorVisible, otherPhase);
  passTicks(2);
  other.step();
  EXPECT_NE(other.cursorVisible, otherPhase);
}

TEST_F(TextFieldTest, EditRunsUntilEnterOrEscAndLeavesTheLineErased) {
  for (const char* script : {"ok<ENTER>", "no<ESC>"}) {
    field.init(kX, kY, 8, 1);
    // The whole script is queued first because edit() does not return before Enter or Esc.
    for (const Key& k : keys(script)) host().typeKey(k.scan, k.ch);
    field.edit();
    // The field was set to upper case, so the typed letters arrive converted.
    EXPECT_STREQ(field.text(), script[0] == 'o' ? "OK" : "NO");
    EXPECT_EQ(field.enterPressed() + field.escPressed(), 1);
    EXPECT_TRUE(allOf(field.cursorLineX, kY - 6, field.cursorLineX, kY + 6, 7)) << script;
  }
}

TEST_F(TextFieldTest, EditOrArrowAndEditOrClickStopOnTheirOwnEvents) {
  // Each ends with the cursor line shown by the typing erased.
  auto lineErased = [this] { return allOf(field.cursorLineX, kY - 6, field.cursorLineX, kY + 6, 7); };
  type("ab");
  // The line has to be visible first, or finding it erased later would prove nothing.
  ASSERT_FALSE(lineErased());
  host().typeKey(80, 0);
  field.editOrArrow();
  EXPECT_EQ(field.downPressed(), 1);
  EXPECT_TRUE(lineErased());
  type("c");
  ASSERT_FALSE(lineErased());
  host().setButtons(1);
  field.editOrClick();
  // A click ends editing without setting a flag, and the down flag from editOrArrow() is no longer
  // set.
  EXPECT_EQ(field.enterPressed() + field.escPressed() + field.upPressed() + field.downPressed(), 0);
  EXPECT_TRUE(lineErased());
  // Without a click it edits until Enter.
  host().setButtons(0);
  for (const Key& k : keys("d<ENTER>")) host().typeKey(k.scan, k.ch);
  field.editOrClick();
  // Editing goes on with the existing "abc"; starting an edit method does not empty the field.
  EXPECT_STREQ(field.text(), "abcd");
  EXPECT_EQ(field.enterPressed(), 1);
}

TEST_F(TextFieldTest, ResetEmptiesTheFieldAndKeepsItsSize) {
  type("abc<ENTER>");
  field.reset();
  // The text and the Enter flag go, while the width for eight characters stays.
  EXPECT_STREQ(field.text(), "");
  EXPECT_EQ(field.width, 66);
  EXPECT_EQ(field.cursor, kX);
  EXPECT_EQ(field.isDrawn(), 0);
  EXPECT_EQ(field.enterPressed(), 0);
}

TEST_F(TextFieldTest, PointerTestUsesTheBoxAroundTheFrame) {
  struct Case {
    int x, y;
    int16_t over;
  };
  // The box runs from (147, 92) to (219, 109). It leaves out the left, right and top lines of the
  // drawn frame but takes in the bottom one at kY + 9.
  const Case cases[] = {{kX - 3, kY, 1}, {kX - 4, kY, 0}, {kX + 69, kY, 1}, {kX + 70, kY, 0},
                        {kX, kY - 8, 1}, {kX, kY - 9, 0}, {kX, kY + 9, 1},  {kX, kY + 10, 0}};
  for (const Case& c : cases) {
    host().movePointer(c.x, c.y);
    EXPECT_EQ(field.isPointerOver(), c.over) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace uikit
