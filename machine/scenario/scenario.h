// SPDX-License-Identifier: MIT
// A scenario: what the replay tool does to a program and checks of it, line by line, each step at
// its own virtual time counted from the program's first call into the machine.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "machine/host/scripted/scripted_host.h"

namespace machine::scenario {

// Virtual time the program runs after each input step before the next one applies.
constexpr int64_t kInputGap = 30000;  // µs

// Bounds of a whole scenario, so that a long file cannot ask for more than a run can hold.
constexpr size_t kMaxActions = 1000000;
constexpr int64_t kMaxScenarioTime = 24LL * 3600 * 1000000;  // µs: a day of virtual time
// A file longer than this is refused before it is read: a million steps need far less.
constexpr size_t kMaxScenarioFile = size_t(64) << 20;

// Input steps: what the scripted mouse and keyboard do.
struct Move {
  int x = 0, y = 0;
  bool operator==(const Move&) const = default;
};
// One of `steps` equal steps from where the pointer was before the first one to (x, y).
struct GlideStep {
  int x = 0, y = 0;
  int step = 1, steps = 1;
  bool operator==(const GlideStep&) const = default;
};
struct Press {
  unsigned buttons = 0;  // bit 0 left, 1 right, 2 middle
  bool operator==(const Press&) const = default;
};
struct Release {
  unsigned buttons = 0;
  bool operator==(const Release&) const = default;
};
struct Key {
  uint8_t scanCode = 0, character = 0;
  bool operator==(const Key&) const = default;
};
struct Hold {
  uint8_t modifiers = 0;  // BIOS shift-flag bits
  bool operator==(const Hold&) const = default;
};
struct Free {
  uint8_t modifiers = 0;
  bool operator==(const Free&) const = default;
};
// The window is closed: a quit request.
struct Close {
  bool operator==(const Close&) const = default;
};
using Input = std::variant<Move, GlideStep, Press, Release, Key, Hold, Free, Close>;

// Checks and records of the screen: they take no time.
struct Rectangle {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // corners included
  bool operator==(const Rectangle&) const = default;
};
struct Dump {
  std::string path;
  bool operator==(const Dump&) const = default;
};
struct Shot {
  std::string path;
  bool operator==(const Shot&) const = default;
};
struct ExpectPixels {
  Rectangle area;  // one point for `expect pixel`
  int colour = 0;
  bool operator==(const ExpectPixels&) const = default;
};
struct ExpectCount {
  Rectangle area;
  int colour = 0;
  char comparison = '=';  // '=', '<' or '>'
  int64_t count = 0;
  bool operator==(const ExpectCount&) const = default;
};
// What the user sees: the page with the mouse cursor drawn over it as the host draws it.
struct ExpectSeen {
  int x = 0, y = 0;
  int colour = 0;
  bool operator==(const ExpectSeen&) const = default;
};
struct ExpectCursorShown {
  bool shown = true;
  bool operator==(const ExpectCursorShown&) const = default;
};
struct ExpectCursorAt {
  int x = 0, y = 0;  // the hot spot
  bool operator==(const ExpectCursorAt&) const = default;
};
// The speaker's state at that moment.
struct ExpectSound {
  unsigned hz = 0;  // 0: off
  bool operator==(const ExpectSound&) const = default;
};
struct ExpectExit {
  int status = 0;
  bool operator==(const ExpectExit&) const = default;
};
struct ExpectRunning {
  bool operator==(const ExpectRunning&) const = default;
};
struct ExpectFile {
  std::string name;
  int64_t size = 0;
  std::vector<uint8_t> leading;
  bool operator==(const ExpectFile&) const = default;
};
struct ExpectNoFile {
  std::string name;
  bool operator==(const ExpectNoFile&) const = default;
};
struct ExpectOutput {
  std::string text;  // escapes resolved
  bool operator==(const ExpectOutput&) const = default;
};
using Check =
    std::variant<Dump, Shot, ExpectPixels, ExpectCount, ExpectSeen, ExpectCursorShown, ExpectCursorAt,
                 ExpectSound, ExpectExit, ExpectRunning, ExpectFile, ExpectNoFile, ExpectOutput>;

template <class T, class Variant>
struct IsAlternative;
template <class T, class... Kinds>
struct IsAlternative<T, std::variant<Kinds...>> : std::bool_constant<(std::is_same_v<T, Kinds> || ...)> {};

struct Action {
  int line = 0;      // 1-based line of the scenario file
  int64_t time = 0;  // µs after the program's first machine call
  std::variant<Input, Check> what;

  bool isInput() const { return std::holds_alternative<Input>(what); }
  // The step as one kind of input or check, or nullptr when it is another.
  template <class T>
  const T* as() const {
    if constexpr (IsAlternative<T, Input>::value) {
      const Input* input = std::get_if<Input>(&what);
      return input ? std::get_if<T>(input) : nullptr;
    } else {
      const Check* check = std::get_if<Check>(&what);
      return check ? std::get_if<T>(check) : nullptr;
    }
  }
};

struct Scenario {
  bool noMouse = false;
  int64_t startTime = machine::host::ScriptedHost::kEightOClock;        // time of day at start, µs
  int64_t midnightEpoch = machine::host::ScriptedHost::kMidnightEpoch;  // the day, for the run time's time()
  std::vector<Action> actions;                                          // in order of time
  int64_t endTime = 0;  // when the last line's time has run out
  std::string text;     // the whole source, for messages

  std::string lineText(int number) const;  // line `number` (from 1) of the source, "" past its end
};

struct ParseError {
  int line = 0;  // 0: not about one line
  std::string message;
};

// Parses a whole scenario text. Returns false and fills `error` at the first bad line.
bool parseScenario(const std::string& text, Scenario& scenario, ParseError& error);
// Reads and parses a file; a missing or unreadable file is an error too, and so is one that is not
// a regular file or is larger than kMaxScenarioFile (refused without waiting or reading).
bool loadScenario(const std::string& path, Scenario& scenario, ParseError& error);

}  // namespace machine::scenario
