// SPDX-License-Identifier: MIT
#include "uikit/pictures/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/uikit/machine_test.h"

namespace uikit::testing {
namespace {

// Runs a Dialog in 640 x 480 mode against scripted keys and mouse events. run() blocks until it
// has an answer, so each script is queued beforehand and plays while the dialog waits. The answer
// is 1 for OK and 0 for CANCEL, and the tests check the pixels both during the wait and after it.
class DialogTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
  }
  static constexpr int kX = 200, kY = 150;
  // Button centres: OK at (x + 20, y + 30), CANCEL at (x + 120, y + 30), 58 by 20 each.
  static constexpr int kOkX = kX + 49, kCancelX = kX + 149, kButtonY = kY + 40;
};

TEST_F(DialogTest, AnswersAndPutsTheScreenBack) {
  struct Case {
    const char* what;
    std::function<void(InputScript&)> input;
    int16_t expected;
  };
  // Several scripts end in a key with the opposite answer to the fault they look for: if the click
  // on CANCEL's last column missed, the Enter after it would give 1 instead of 0.
  const Case cases[] = {
      {"Enter", [](InputScript& s) { s.key(28, 13); }, 1},
      {"Esc", [](InputScript& s) { s.key(1, 27); }, 0},
      {"other keys are dropped", [](InputScript& s) { s.key(57, ' ').key(30, 'a').key(1, 27); }, 0},
      // Alt+] has scan code 27, the code of Esc: it must not answer.
      {"extended key", [](InputScript& s) { s.key(27, 0).key(28, 13); }, 1},
      {"click on OK", [](InputScript& s) { s.move(kOkX, kButtonY).buttons(kLeft).buttons(0); }, 1},
      {"click on CANCEL", [](InputScript& s) { s.move(kCancelX, kButtonY).buttons(kLeft).buttons(0); }, 0},
      {"click on CANCEL's last column",
       [](InputScript& s) { s.move(kX + 176, kButtonY).buttons(kLeft).buttons(0).key(28, 13); }, 0},
      {"OK pressed, released outside",
       [](InputScript& s) { s.move(kOkX, kButtonY).buttons(kLeft).move(400, 400).buttons(0); }, 1},
      {"OK pressed, released over CANCEL",
       [](InputScript& s) { s.move(kOkX, kButtonY).buttons(kLeft).move(kCancelX, kButtonY).buttons(0); }, 1},
      {"press beside the buttons does nothing",
       [](InputScript& s) { s.move(kX + 100, kY + 10).buttons(kLeft).buttons(0).key(28, 13); }, 1},
      {"right button on CANCEL does nothing",
       [](InputScript& s) { s.move(kCancelX, kButtonY).buttons(kRight).buttons(0).key(28, 13); }, 1},
  };
  paintPattern();
  // Taken once for all cases, so a dialog that leaves a trace also fails the cases after it.
  const std::vector<uint8_t> before = page();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host().movePointer(10, 10);
    Dialog dialog;
    dialog.init(kX, kY, "Really quit?");
    InputScript script(host());
    c.input(script);
    EXPECT_EQ(dialog.run(), c.expected);
    EXPECT_FALSE(script.gaveUp());
    EXPECT_EQ(page(), before);
  }
}

TEST_F(DialogTest, ShowsMessageAndButtonsWhileWaiting) {
  Dialog dialog;
  dialog.init(kX, kY, "Really quit?");
  InputScript script(host());
  // The checks sit inside a script step; without this flag the test would pass even if the step
  // never ran.
  bool looked = false;
  script.then([&] {
    looked = true;
    EXPECT_EQ(at(kX + 5, kY + 55), 7);     // panel face
    EXPECT_EQ(at(kX + 100, kY), 8);        // sunken: dark above
    EXPECT_EQ(at(kX + 100, kY + 60), 15);  // and light below
    int message = 0;
    for (int x = kX + 40; x < kX + 160; ++x)
      for (int y = kY + 10; y < kY + 20; ++y) message += at(x, y) == 0;
    EXPECT_GT(message, 50);
    EXPECT_NE(at(kX + 20, kY + 30), at(kX + 5, kY + 30));  // OK button's edge
  });
  script.key(1, 27);
  EXPECT_EQ(dialog.run(), 0);
  EXPECT_TRUE(looked);
}

TEST_F(DialogTest, AMessageKeepsItsFirst89Characters) {
  // The screen while the dialog waits, answered with Esc.
  auto shown = [this](const std::string& message) {
    // Place and answer stay the same in each call, so two screens can differ only through the
    // message.
    Dialog dialog;
    dialog.init(kX, kY, message.c_str());
    InputScript script(host());
    std::vector<uint8_t> seen;
    // The page has to be copied during the wait, because run() puts the old screen back before it
    // returns.
    script.then([&] { seen = page(); }).key(1, 27);
    EXPECT_EQ(dialog.run(), 0);
    return seen;
  };
  std::string text;
  for (int i = 0; i < 100; ++i) text += static_cast<char>('A' + i % 26);
  const std::vector<uint8_t> whole = shown(text.substr(0, 89));
  EXPECT_EQ(shown(text), whole);
  // Shows that the 89th character, a "K" (88 % 26 = 10), leaves ink; otherwise the equality above
  // would prove nothing.
  EXPECT_NE(shown(text.substr(0, 88)), whole);
}

}  // namespace
}  // namespace uikit::testing
