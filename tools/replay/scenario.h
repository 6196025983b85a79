// A scenario: what the replay tool does to a program and checks of it, line by line, each step at
// its own virtual time counted from the program's first call into the machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/host/scripted/scripted_host.h"

namespace replay {

// Virtual time the program runs after each input step before the next one applies.
constexpr int64_t kInputGap = 30000;  // µs

struct Action {
  enum Kind {
    Move,       // x, y
    GlideStep,  // x, y: the target; step of steps
    Press,      // buttons: the bit
    Release,
    Key,   // scanCode, character
    Hold,  // modifiers: BIOS shift-flag bits
    Free,
    Dump,  // text: the file
    Shot,
    ExpectPixel,   // x1, y1, colour
    ExpectPixels,  // x1, y1, x2, y2, colour
    ExpectCount,   // x1, y1, x2, y2, colour, comparison, count
    ExpectExit,    // count: the status
    ExpectRunning,
    ExpectFile,    // text: the name; count: the size; bytes: the leading bytes
    ExpectNoFile,  // text: the name
    ExpectOutput,  // text: the output, escapes resolved
  };
  Kind kind = Move;
  int line = 0;      // 1-based line of the scenario file
  int64_t time = 0;  // µs after the program's first machine call
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int step = 0, steps = 0;
  unsigned buttons = 0;
  uint8_t scanCode = 0, character = 0, modifiers = 0;
  int colour = 0;
  char comparison = '=';  // '=', '<' or '>'
  int64_t count = 0;
  std::string text;
  std::vector<uint8_t> bytes;

  bool isInput() const { return kind <= Free; }
};

struct Scenario {
  bool noMouse = false;
  int64_t startTime = machine::host::ScriptedHost::kEightOClock;  // time of day, µs
  std::vector<Action> actions;                                    // in order of time
  int64_t endTime = 0;                                            // when the last line's time has run out
  std::vector<std::string> lines;                                 // the source lines, for messages
};

struct ParseError {
  int line = 0;  // 0: not about one line
  std::string message;
};

// Parses a whole scenario text. Returns false and fills `error` at the first bad line.
bool parseScenario(const std::string& text, Scenario& scenario, ParseError& error);
// Reads and parses a file; a missing or unreadable file is an error too.
bool loadScenario(const std::string& path, Scenario& scenario, ParseError& error);

}  // namespace replay
