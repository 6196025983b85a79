// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "machine/scenario/scenario.h"
#include "tests/machine/scenario/replay_fixture.h"

namespace machine::scenario {
namespace {

using fixture::parsed;

using namespace std::string_literals;

// Checks the scenario parser from text to result: refused texts must give the right line number
// and message, and accepted ones the right timed actions, start settings and end time. Refusals go
// through parseScenario, or loadScenario for paths on disk, and are read from the ParseError.
// Accepted texts go through the fixture's parsed(), and their steps are looked into with as<T>(),
// which gives null for a step of another kind. Times are held in microseconds while the scenario
// text counts in milliseconds, so with this constant 130 * ms is 130000.
constexpr int64_t ms = 1000;

TEST(ScenarioParser, RejectsBadLinesNamingTheLine) {
  struct Case {
    // A std::string and not a C string, because one case holds a NUL byte. Its `s` literal carries
    // the length, so the bytes after the NUL reach the parser too.
    std::string text;
    int line;
    const char* message;  // part of the message
  } cases[] = {
      {"bogus 1 2", 1, "unknown command \"bogus\""},
      {"move 1", 1, "too few arguments to move"},
      {"move 1 2 3", 1, "too many arguments to move"},
      {"move x 2", 1, "bad coordinate \"x\""},
      {"move 1 2x", 1, "bad coordinate \"2x\""},
      {"move 40000 0", 1, "bad coordinate"},
      {"move +1 0", 1, "bad coordinate"},
      {"wait -5", 1, "bad wait"},
      {"wait 1.5", 1, "bad wait"},
      {"wait 99999999999999999999", 1, "bad wait"},
      {"wait 86400001", 1, "bad wait"},  // a day at the most
      {"glide 1 2 0", 1, "bad step count"},
      {"drag left 1 2 3 4 0", 1, "bad step count"},
      {"press top", 1, "bad button \"top\""},
      {"click middle 1 2", 1, "bad button"},
      {"key Foo", 1, "unknown key \"Foo\""},
      {"key", 1, "too few arguments to key"},
      {"hold meta", 1, "bad modifier"},
      {"type", 1, "type needs text"},
      {"type caf\xc3\xa9", 1, "cannot type"},
      {"move 1 1\nnomouse", 2, "nomouse must be the first command"},
      {"clock 09:00:00\nnomouse", 2, "nomouse must be the first command"},
      {"move 1 1\nclock 09:00:00", 2, "clock must come before any input"},
      {"wait 10\nclock 09:00:00", 2, "clock must come before any input"},
      {"clock 09:00:00\nclock 10:00:00", 2, "clock is given twice"},
      {"clock 24:00:00", 1, "bad time"},
      {"clock 9:00:00", 1, "bad time"},
      {"clock 09:60:00", 1, "bad time"},
      {"expect", 1, "expect needs a kind"},
      {"expect wonder", 1, "unknown expectation \"wonder\""},
      {"expect pixel 1 2", 1, "too few arguments to expect pixel"},
      {"expect pixel 1 2 256", 1, "bad colour"},
      {"expect pixels 5 5 1 1 3", 1, "first corner must be its top left"},
      {"expect count 0 0 1 1 2 x", 1, "bad count"},
      {"expect count 0 0 1 1 2 >", 1, "bad count"},
      {"expect exit", 1, "too few arguments to expect exit"},
      {"expect running now", 1, "too many arguments"},
      {"expect file a.cut", 1, "too few arguments to expect file"},
      {"expect file a.cut 2 01 02 03", 1, "more leading bytes than the file size"},
      {"expect file a.cut 4 1g", 1, "bad byte \"1g\""},
      {"expect file a.cut 4 123", 1, "bad byte"},
      {"expect output \\q", 1, "unknown escape \\q"},
      {"expect output ends\\", 1, "a backslash ends the text"},
      {"expect output \\xg", 1, "\\x needs hex digits"},
      {"dump", 1, "too few arguments to dump"},
      {"hold super", 1, "bad modifier \"super\""},
      {"key 256 0", 1, "bad scan code"},
      {"key 30 x", 1, "bad character"},
      {"close now", 1, "too many arguments to close"},
      {"at", 1, "too few arguments to at"},
      {"at 1.2345", 1, "bad time \"1.2345\""},
      {"at 5.", 1, "bad time"},
      {"at -5", 1, "bad time"},
      {"at 1e3", 1, "bad time"},
      {"at 86400001", 1, "more than 24 hours"},
      {"wait 100\nat 99.999", 2, "at 99.999 is earlier than the step before it, at 100 ms"},
      {"at 50 move 1 1\nexpect pixel 0 0 0\nat 60", 3, "earlier than the step before it, at 80 ms"},
      {"at 5 at 6 move 1 1", 1, "at cannot place at"},
      {"at 5 wait 6", 1, "at cannot place wait"},
      {"at 5 clock 09:00:00", 1, "at cannot place clock"},
      {"at 5 bogus", 1, "unknown command \"bogus\""},
      {"clock 09:00:00.", 1, "bad time"},
      {"clock 09:00:00.1234567", 1, "bad time"},
      {"clock 09:00:00,5", 1, "bad time"},
      {"clock 09:00:00 2026-02-30", 1, "bad date \"2026-02-30\""},
      {"clock 09:00:00 2026-1-30", 1, "bad date"},
      {"clock 09:00:00 2026-01-30+1", 1, "bad date"},
      {"clock 09:00:00 2026-01-30*01:00", 1, "bad date"},
      {"clock 09:00:00 2026-01-30+-1:00", 1, "bad date"},
      {"clock 09:00:00 2026-01-30+24:00", 1, "bad date"},
      {"clock 09:00:00 +202-01-30", 1, "bad date"},
      {"clock 09:00:00 1969-12-31", 1, "bad date"},
      {"expect seen 1 2", 1, "too few arguments to expect seen"},
      {"expect seen 1 2 300", 1, "bad colour"},
      {"expect cursor", 1, "too few arguments to expect cursor"},
      {"expect cursor blinking", 1, "bad cursor state \"blinking\""},
      {"expect cursor at 1", 1, "too few arguments to expect cursor"},
      {"expect cursor at 1 2 3", 1, "too many arguments to expect cursor"},
      {"expect sound", 1, "too few arguments to expect sound"},
      {"expect sound 0", 1, "bad frequency"},
      {"expect sound loud", 1, "bad frequency"},
      {"expect sound 440 off", 1, "too many arguments to expect sound"},
      {"\n# note\n\n  move 1 1 1", 4, "too many arguments"},
      {"move 1 2 3 4 5 6 7 8 9 10 11", 1, "too many arguments to move"},
      // A NUL cuts no word short: the line is refused, not run as `move 1 3`.
      {"wait 5\nmove 1\0 3"s, 2, "control byte \"\\x00\" at column 7"},
      {"dump x\x01", 1, "control byte \"\\x01\" at column 7"},
      {"type ab\x7f", 1, "control byte \"\\x7f\" at column 8"},
      {"# a note\x1b[2J", 1, "control byte \"\\x1b\""},
      {"move 1 1\r\nwait 5\rmove 2 2", 2, "control byte \"\\r\" at column 7"},
      {"bogus\x80\xff", 1, "unknown command \"bogus\\x80\\xff\""},
  };
  for (const Case& c : cases) {
    // Fresh objects for each case, so a message left by an earlier case cannot satisfy a later
    // one.
    Scenario s;
    ParseError e;
    EXPECT_FALSE(parseScenario(c.text, s, e)) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text;
    // A search and not an equality, so a case may give just the telling part of the message. The
    // whole message is printed on failure, since the part alone would not show what came instead.
    EXPECT_NE(e.message.find(c.message), std::string::npos) << c.text << " -> " << e.message;
  }
}

// An error line shows the start of what was wrong, escaped, however long or binary the text is.
TEST(ScenarioParser, MessagesQuoteTheStartOfTheOffendingText) {
  // Ten million bytes on one line. The expected messages quote the first 60 and give the full
  // count, so the length of a message does not grow with the input.
  const std::string huge(10000000, 'x');
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {huge, "unknown command \"" + huge.substr(0, 60) + "\"... (10000000 bytes)"},
      {"move 1 " + huge,
       "bad coordinate \"" + huge.substr(0, 60) + "\"... (10000000 bytes) (-32768 to 32767)"},
      {"dump " + huge, "file name \"" + huge.substr(0, 60) + "\"... (10000000 bytes) longer than 4095 bytes"},
      {"\x80\x81\xfe", "unknown command \"\\x80\\x81\\xfe\""},
  };
  for (const Case& c : cases) {
    Scenario s;
    ParseError e;
    EXPECT_FALSE(parseScenario(c.text, s, e));
    // Compared whole, unlike in the table above, because the test is about where the quote is cut
    // and what follows it. The short binary case has no "..." as its three bytes fit.
    EXPECT_EQ(e.message, c.message);
  }
}

// A scenario that passes every per-line limit can still ask for more steps or time than a run holds.
TEST(ScenarioParser, RefusesAScenarioTooLongAsAWhole) {
  struct Case {
    std::string line;
    int lines;
    int failsAt;
    const char* message;
  } cases[] = {
      {"glide 1 1 10000\n", 20000, 101, "more than 1000000 steps"},
      {"expect pixel 0 0 0\n", 1000001, 1000001, "more than 1000000 steps"},
      {"wait 86400000\n", 3, 2, "more than 24 hours of virtual time"},
      {"type " + std::string(500001, 'a') + "\n", 2, 2, "more than 1000000 steps"},
      {"wait 86399971\nmove 1 1\n", 1, 2, "more than 24 hours of virtual time"},
  };
  for (const Case& c : cases) {
    std::string text;
    for (int i = 0; i < c.lines; ++i) text += c.line;
    Scenario s;
    ParseError e;
    EXPECT_FALSE(parseScenario(text, s, e)) << c.line;
    EXPECT_EQ(e.line, c.failsAt) << c.line;
    EXPECT_NE(e.message.find(c.message), std::string::npos) << c.line << " -> " << e.message;
  }
  // The limits themselves are still allowed: 86399970 ms plus the move's 30 ms gives exactly 24
  // hours.
  EXPECT_EQ(parsed("wait 86399970\nmove 1 1\n").endTime, kMaxScenarioTime);
  // One key step per character, so this text makes exactly the greatest number of steps. At 30 ms
  // apiece they take a little over 8 hours, well inside the time limit.
  EXPECT_EQ(parsed("type " + std::string(kMaxActions, 'a')).actions.size(), kMaxActions);
}

// `at` places a step at an exact time, as a recording writes it, and leaves the meaning of every
// line without it as it was.
TEST(ScenarioParser, AtPlacesStepsAtExactTimes) {
  Scenario s = parsed(
      "wait 100\n"
      "at 100 move 1 2\n"  // at the end of the wait
      "at 100.25 press left # the same step as the move's gap allows\n"
      "at 2000\n"
      "expect pixel 0 0 0\n"
      "release left\n"
      "at 2030.001 type a#b\n"
      "at 3000.5 close\n"
      "at 3000.5 expect exit 0\n");
  struct Step {
    int64_t time;
    int line;
  } expected[] = {{100 * ms, 2}, {100250, 3},  {2000 * ms, 5}, {2000 * ms, 6}, {2030001, 7},
                  {2060001, 7},  {2090001, 7}, {3000500, 8},   {3000500, 9}};
  // Stops the test here if the count is wrong, since the loop and the indexed lines below would
  // otherwise read past the end of the actions.
  ASSERT_EQ(s.actions.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(s.actions[i].time, expected[i].time) << i;
    EXPECT_EQ(s.actions[i].line, expected[i].line) << i;
  }
  EXPECT_EQ(s.actions[1].as<Press>()->buttons, 1u);
  // The third key of `a#b`: the `#` inside typed text is a character and starts no comment,
  // whereas the one after `press left` does.
  EXPECT_EQ(s.actions[6].as<Key>()->character, 'b');
  EXPECT_NE(s.actions[7].as<Close>(), nullptr);
  EXPECT_TRUE(s.actions[7].isInput());
  EXPECT_EQ(s.endTime, 3000500);  // the last `at` takes back the gap after the close
}

TEST(ScenarioParser, ClockKeysModifiersAndWhatTheUserSees) {
  // The clock line is a start setting and makes no action, so these eleven lines give ten actions
  // and `key 86 60` is action 0.
  Scenario s = parsed(
      "clock 14:03:27.5 2026-12-21+01:00\n"
      "key 86 60\n"
      "key esc\n"
      "hold lshift\n"
      "free numlock\n"
      "expect seen 3 4 15\n"
      "expect cursor shown\n"
      "expect cursor hidden\n"
      "expect cursor at 7 -1\n"
      "expect sound 440\n"
      "expect sound off\n");
  // Microseconds since midnight: 14:03:27 is 50607 seconds, and the fraction .5 adds 500000.
  EXPECT_EQ(s.startTime, ((14 * 60 + 3) * 60 + 27) * 1000000LL + 500000);
  EXPECT_EQ(s.midnightEpoch, 1797811200 - 3600);  // 2026-12-21 00:00 UTC, an hour earlier
  // An offset west of UTC moves local midnight later in UTC, so the half hour is added: 86400 +
  // 1800 = 88200 seconds. The case above, an hour east, subtracts instead.
  EXPECT_EQ(parsed("clock 00:00:00.000001 1970-01-02-00:30").midnightEpoch, 86400 + 1800);
  EXPECT_EQ(parsed("clock 00:00:00.000001").startTime, 1);
  ASSERT_EQ(s.actions.size(), 10u);
  // Two numbers after `key` are the scan code and the character, taken as given. A name such as
  // `esc` is looked up to give both.
  EXPECT_EQ(*s.actions[0].as<Key>(), (Key{86, 60}));
  EXPECT_EQ(*s.actions[1].as<Key>(), (Key{1, 27}));
  // One Shift key is a single bit, while plain `shift` sets two, 0x03, as the key test below
  // shows.
  EXPECT_EQ(s.actions[2].as<Hold>()->modifiers, 0x02);
  EXPECT_EQ(s.actions[3].as<Free>()->modifiers, 0x20);
  const ExpectSeen* seen = s.actions[4].as<ExpectSeen>();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->x, 3);
  EXPECT_EQ(seen->y, 4);
  EXPECT_EQ(seen->colour, 15);
  EXPECT_TRUE(s.actions[5].as<ExpectCursorShown>()->shown);
  EXPECT_FALSE(s.actions[6].as<ExpectCursorShown>()->shown);
  // A cursor position may be negative, unlike the size of a wait.
  EXPECT_EQ(s.actions[7].as<ExpectCursorAt>()->y, -1);
  EXPECT_EQ(s.actions[8].as<ExpectSound>()->hz, 440u);
  // `off` is held as a frequency of 0. A written `expect sound 0` is refused as a bad frequency,
  // so silence has one spelling.
  EXPECT_EQ(s.actions[9].as<ExpectSound>()->hz, 0u);
}

// What is not a readable regular file of a sensible size is refused at once, without waiting on a
// FIFO or reading a device or a huge file.
TEST(ScenarioParser, RefusesAFileItCannotReadAtOnce) {
  // An array and not a pointer to a literal, because mkdtemp writes the name it chose over the
  // X's.
  char folder[] = "/tmp/scenario_parser_test.XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would hang the
  // test instead of failing it.
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0700), 0);
  // Sparse: a byte too large costs no disk.
  std::fclose(std::fopen((dir + "/big.scn").c_str(), "w"));
  // One byte over the limit, the smallest size that must be refused.
  ASSERT_EQ(truncate((dir + "/big.scn").c_str(), off_t(kMaxScenarioFile) + 1), 0);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir + "/none.scn", "No such file or directory"},
      {dir + "/fifo", "not a regular file"},
      {dir + "/folder", "Is a directory"},
      {"/dev/zero", "not a regular file"},
      {dir + "/big.scn", "larger than 64 MB"},
  };
  for (const auto& c : cases) {
    Scenario s;
    ParseError e;
    EXPECT_FALSE(loadScenario(c.path, s, e)) << c.path;
    EXPECT_EQ(e.line, 0);
    EXPECT_EQ(e.message, "cannot read the scenario file " + c.path + ": " + c.reason);
  }
  std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(ScenarioParser, InputStepsAreThirtyMillisecondsApartAndWaitsAddTheirLength) {
  // Traced through: the move at 0 takes 30 ms and the wait 100, so the check and the click both
  // start at 130. The click is a move, a press and a release, at 130, 160 and 190. The drag is a
  // move, a press, its two glide steps and a release, from 310 to 430.
  Scenario s = parsed(
      "move 1 2   # the corner\n"
      "wait 100\n"
      "expect pixel 1 1 0\n"
      "click left 5 6\n"
      "expect running\n"
      "glide 9 9 3\n"
      "drag right 1 1 4 4 2\n"
      "dump a.pgm\n"
      "wait 70\n");
  enum Kind { kMove, kGlide, kPress, kRelease, kPixel, kRunning, kDump };
  // Tries one kind after another, as as<T>() is null for the wrong one. What is left must be a
  // dump. This uses EXPECT because gtest's ASSERT returns without a value and would not compile in
  // a lambda that returns one.
  auto kindOf = [](const Action& a) {
    if (a.as<Move>()) return kMove;
    if (a.as<GlideStep>()) return kGlide;
    if (a.as<Press>()) return kPress;
    if (a.as<Release>()) return kRelease;
    if (a.as<ExpectPixels>()) return kPixel;
    if (a.as<ExpectRunning>()) return kRunning;
    EXPECT_NE(a.as<Dump>(), nullptr) << a.line;
    return kDump;
  };
  struct Step {
    Kind kind;
    int64_t time;
    int line;
  } expected[] = {
      {kMove, 0, 1},           {kPixel, 130 * ms, 3},   {kMove, 130 * ms, 4},  {kPress, 160 * ms, 4},
      {kRelease, 190 * ms, 4}, {kRunning, 220 * ms, 5}, {kGlide, 220 * ms, 6}, {kGlide, 250 * ms, 6},
      {kGlide, 280 * ms, 6},   {kMove, 310 * ms, 7},    {kPress, 340 * ms, 7}, {kGlide, 370 * ms, 7},
      {kGlide, 400 * ms, 7},   {kRelease, 430 * ms, 7}, {kDump, 460 * ms, 8},
  };
  ASSERT_EQ(s.actions.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(kindOf(s.actions[i]), expected[i].kind) << i;
    EXPECT_EQ(s.actions[i].time, expected[i].time) << i;
    EXPECT_EQ(s.actions[i].line, expected[i].line) << i;
    // Input is what acts on the program. The checks and the dump only look at it, and these are
    // the same steps that take no time of their own.
    EXPECT_EQ(s.actions[i].isInput(), kindOf(s.actions[i]) != kPixel && kindOf(s.actions[i]) != kRunning &&
                                          kindOf(s.actions[i]) != kDump)
        << i;
  }
  // The dump at 460 ms adds nothing and the closing wait adds 70, so a wait lengthens the run even
  // with no step after it.
  EXPECT_EQ(s.endTime, 530 * ms);
  // A single pixel is held as an area, with its second corner on the pixel itself.
  EXPECT_EQ(s.actions[1].as<ExpectPixels>()->area.x1, 1);
  EXPECT_EQ(s.actions[3].as<Press>()->buttons, 1u);
  EXPECT_EQ(s.actions[10].as<Press>()->buttons, 2u);
  // Glide steps are numbered from 1, so the last of three is step 3 of 3 and not step 2.
  EXPECT_EQ(s.actions[8].as<GlideStep>()->step, 3);
  EXPECT_EQ(s.actions[8].as<GlideStep>()->steps, 3);
  EXPECT_EQ(s.actions[14].as<Dump>()->path, "a.pgm");
  EXPECT_EQ(parsed("glide 1 1").actions.size(), 10u);  // ten steps by default
}

TEST(ScenarioParser, KeysAndTypedTextGiveBiosCodes) {
  // Typing `a B#1` makes five key steps, the blank included. Shifted characters are one step like
  // the others: `B` is the B key's scan code 48 with the character 'B', and no Shift is held for
  // it.
  Scenario s = parsed("key enter\nkey F10\nkey PgUp\ntype a B#1\nkey Esc\nhold shift\nfree alt\n");
  struct Code {
    int scan, character;
  } expected[] = {{28, 13}, {68, 0}, {73, 0}, {30, 'a'}, {57, ' '}, {48, 'B'}, {4, '#'}, {2, '1'}, {1, 27}};
  // The two more are the `hold` and the `free`, which follow the nine keys and are checked by
  // index below.
  ASSERT_EQ(s.actions.size(), std::size(expected) + 2);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Key* key = s.actions[i].as<Key>();
    ASSERT_NE(key, nullptr) << i;
    EXPECT_EQ(key->scanCode, expected[i].scan) << i;
    EXPECT_EQ(key->character, expected[i].character) << i;
    EXPECT_EQ(s.actions[i].time, int64_t(i) * 30 * ms);
  }
  ASSERT_NE(s.actions[9].as<Hold>(), nullptr);
  EXPECT_EQ(s.actions[9].as<Hold>()->modifiers, 0x03);
  ASSERT_NE(s.actions[10].as<Free>(), nullptr);
  EXPECT_EQ(s.actions[10].as<Free>()->modifiers, 0x08);

  // Every named key gives the PC's scan code (extended keys with character 0), whatever its case.
  const struct {
    const char* name;
    int scan, character;
  } named[] = {{"Enter", 28, 13}, {"esc", 1, 27},   {"Backspace", 14, 8}, {"TAB", 15, 9},  {"Delete", 83, 0},
               {"Insert", 82, 0}, {"Home", 71, 0},  {"End", 79, 0},       {"PgUp", 73, 0}, {"pgdn", 81, 0},
               {"Left", 75, 0},   {"Right", 77, 0}, {"Up", 72, 0},        {"Down", 80, 0}, {"F1", 59, 0},
               {"F2", 60, 0},     {"F3", 61, 0},    {"F4", 62, 0},        {"F5", 63, 0},   {"f6", 64, 0},
               {"F7", 65, 0},     {"F8", 66, 0},    {"F9", 67, 0},        {"F10", 68, 0}};
  for (const auto& k : named) {
    const Scenario one = parsed(std::string("key ") + k.name + "\n");
    ASSERT_EQ(one.actions.size(), 1u) << k.name;
    const Key* key = one.actions[0].as<Key>();
    ASSERT_NE(key, nullptr) << k.name;
    EXPECT_EQ(key->scanCode, k.scan) << k.name;
    EXPECT_EQ(key->character, k.character) << k.name;
  }
}

TEST(ScenarioParser, StartSettingsAndExpectations) {
  // The comment before `nomouse` does not stop it from being the first command. The carriage
  // return that ends the clock line is dropped with the newline, while one in the middle of a line
  // is refused.
  Scenario s = parsed(
      "# setup\n"
      "nomouse\n"
      "clock 21:30:15\r\n"
      "expect output a\\n\\x07\\\\ # b\n"
      "expect output\n"
      "expect count 0 0 9 9 4 >12\n"
      "expect count 0 0 9 9 4 3\n"
      "expect file PIC.CUT 12 09 00 ff 01 02 03 04 05 06 07 08 09 # all twelve\n"
      "expect nofile x.w\n"
      "expect exit -1\n");
  EXPECT_TRUE(s.noMouse);
  EXPECT_EQ(s.startTime, ((21 * 60 + 30) * 60 + 15) * 1000000LL);
  // Ten lines, less the comment and the two start settings.
  ASSERT_EQ(s.actions.size(), 7u);
  // The escapes are decoded and the ` # b` stays, as the text of `expect output` runs to the end
  // of its line.
  EXPECT_EQ(s.actions[0].as<ExpectOutput>()->text, "a\n\a\\ # b");
  EXPECT_EQ(s.actions[1].as<ExpectOutput>()->text, "");
  EXPECT_EQ(s.actions[2].as<ExpectCount>()->comparison, '>');
  EXPECT_EQ(s.actions[2].as<ExpectCount>()->count, 12);
  // A count without a sign means exactly that many.
  EXPECT_EQ(s.actions[3].as<ExpectCount>()->comparison, '=');
  // Twelve leading bytes for a file of twelve is the most that is accepted. The comment after them
  // is dropped and not read as bytes.
  EXPECT_EQ(s.actions[4].as<ExpectFile>()->leading,
            (std::vector<uint8_t>{0x09, 0x00, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(s.actions[4].as<ExpectFile>()->size, 12);
  EXPECT_EQ(s.actions[5].as<ExpectNoFile>()->name, "x.w");
  EXPECT_EQ(s.actions[6].as<ExpectExit>()->status, -1);
  // Checks take no time, so a scenario made only of them ends when it starts.
  EXPECT_EQ(s.endTime, 0);

  // An empty text is a valid scenario, with the mouse present and the start time taken from the
  // scripted host's default.
  EXPECT_FALSE(parsed("").noMouse);
  EXPECT_EQ(parsed("").startTime, machine::host::ScriptedHost::kEightOClock);
}

}  // namespace
}  // namespace machine::scenario
