// SPDX-License-Identifier: MIT
#include "machine/scenario/scenario_printer.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "machine/scenario/scenario_words.h"

namespace machine::scenario {
namespace {

constexpr int64_t kMicrosPerDay = 24LL * 3600 * 1000000;

// Each value gets its own leading space, so the result joins straight onto a command word: "move"
// and {3, 4} give "move 3 4".
std::string numbers(std::initializer_list<int64_t> values) {
  std::string text;
  for (int64_t v : values) text += " " + std::to_string(v);
  return text;
}

// Expects exactly one bit, as the parser stores for each press or release; a value other than 1 or
// 2 comes out as "middle".
const char* buttonName(unsigned bit) {
  return bit == 1 ? "left" : bit == 2 ? "right" : "middle";
}

// Tries the most readable form first: a key name, then `type`, then the two raw numbers.
std::string keyCommand(const Key& key) {
  const KeyCode code{key.scanCode, key.character};
  if (const char* name = keyName(code)) return std::string("key ") + name;
  // A space would end the line as trailing blanks do, which editors drop.
  KeyCode typed{};
  // Comparing the whole code matters: if `type` would send this character with another scan code,
  // the replayed key would differ, so such a key falls through to the numeric form.
  if (key.character != ' ' && characterKey(char(key.character), typed) && typed == code)
    return std::string("type ") + char(key.character);
  return "key" + numbers({key.scanCode, key.character});
}

std::string modifierCommand(const char* verb, uint8_t bits) {
  const char* name = modifierName(bits);
  return std::string(verb) + " " + (name != nullptr ? name : "?");
}

std::string area(const Rectangle& r) {
  return numbers({r.x1, r.y1, r.x2, r.y2});
}

struct InputPrinter {
  std::string operator()(const Move& m) const { return "move" + numbers({m.x, m.y}); }
  // The text describes the whole glide, not the single step: each of the three steps of `glide 50
  // 60 3` prints that same command.
  std::string operator()(const GlideStep& g) const { return "glide" + numbers({g.x, g.y, g.steps}); }
  std::string operator()(const Press& p) const { return std::string("press ") + buttonName(p.buttons); }
  std::string operator()(const Release& r) const { return std::string("release ") + buttonName(r.buttons); }
  std::string operator()(const Key& k) const { return keyCommand(k); }
  std::string operator()(const Hold& h) const { return modifierCommand("hold", h.modifiers); }
  std::string operator()(const Free& f) const { return modifierCommand("free", f.modifiers); }
  std::string operator()(const Close&) const { return "close"; }
};

struct CheckPrinter {
  std::string operator()(const Dump& d) const { return "dump " + d.path; }
  std::string operator()(const Shot& s) const { return "shot " + s.path; }
  std::string operator()(const ExpectPixels& e) const {
    const Rectangle& r = e.area;
    // The parser stores `expect pixel` as a rectangle with equal corners, so a one-point area is
    // printed in the short form.
    if (r.x1 == r.x2 && r.y1 == r.y2) return "expect pixel" + numbers({r.x1, r.y1, e.colour});
    return "expect pixels" + area(r) + numbers({e.colour});
  }
  std::string operator()(const ExpectCount& e) const {
    // Equality has no sign in the syntax: the parser takes a bare 100 as '=', while >100 must stay
    // one word.
    const std::string comparison = e.comparison == '=' ? "" : std::string(1, e.comparison);
    return "expect count" + area(e.area) + numbers({e.colour}) + " " + comparison + std::to_string(e.count);
  }
  std::string operator()(const ExpectSeen& e) const { return "expect seen" + numbers({e.x, e.y, e.colour}); }
  std::string operator()(const ExpectCursorShown& e) const {
    return e.shown ? "expect cursor shown" : "expect cursor hidden";
  }
  std::string operator()(const ExpectCursorAt& e) const { return "expect cursor at" + numbers({e.x, e.y}); }
  std::string operator()(const ExpectSound& e) const {
    // The parser refuses 0 as a frequency, so silence has to be spelled "off".
    return "expect sound " + (e.hz == 0 ? std::string("off") : std::to_string(e.hz));
  }
  std::string operator()(const ExpectExit& e) const { return "expect exit " + std::to_string(e.status); }
  std::string operator()(const ExpectRunning&) const { return "expect running"; }
  std::string operator()(const ExpectFile& e) const {
    std::string text = "expect file " + e.name + " " + std::to_string(e.size);
    for (uint8_t b : e.leading) {
      char hex[4];
      std::snprintf(hex, sizeof hex, " %02x", b);
      text += hex;
    }
    return text;
  }
  std::string operator()(const ExpectNoFile& e) const { return "expect nofile " + e.name; }
  std::string operator()(const ExpectOutput& e) const { return "expect output " + escaped(e.text); }
};

}  // namespace

// The parser's unescape() turns the result back into the same bytes.
std::string escaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\a':
        out += "\\a";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        // A trailing space becomes \x20 so that it survives at the end of a line: "a b " gives a
        // b\x20. Inner spaces stay as they are.
        if (c < 32 || c > 126 || (c == ' ' && i + 1 == text.size())) {
          char hex[8];
          // Always two digits, because unescape() takes up to two: a shorter form could swallow a
          // following character that is itself a hex digit.
          std::snprintf(hex, sizeof hex, "\\x%02x", c);
          out += hex;
        } else {
          out += char(c);
        }
    }
  }
  return out;
}

// Cuts the raw bytes before escaping, so no escape is split, though the quoted part can grow
// longer than `most`. With `most` 4, abcdef gives "abcd"... (6 bytes).
std::string quoted(std::string_view text, std::size_t most) {
  if (text.size() <= most) return "\"" + escaped(text) + "\"";
  return "\"" + escaped(text.substr(0, most)) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

std::string printStep(const Input& step) {
  return std::visit(InputPrinter{}, step);
}

std::string printStep(const Check& step) {
  return std::visit(CheckPrinter{}, step);
}

// For the result to parse, steps must be printed in order of time, since `at` refuses a time
// before the previous step.
std::string printAt(int64_t time, const std::string& command) {
  return "at " + millisecondsText(time) + " " + command;
}

std::string printClock(int64_t timeOfDay, int64_t midnightEpoch, int64_t preferredOffset) {
  constexpr int64_t kDay = 86400;
  // Clamped to 00:00:00 through 23:59:59.999999, the range the parser's clock accepts.
  if (timeOfDay < 0) timeOfDay = 0;
  if (timeOfDay >= kMicrosPerDay) timeOfDay = kMicrosPerDay - 1;
  // The UTC date whose midnight, at an offset of less than a day, is `midnightEpoch`; of the dates
  // that fit, the one whose offset is nearest the preferred one.
  const int64_t floorDay = midnightEpoch - ((midnightEpoch % kDay) + kDay) % kDay;
  int64_t dayStart = floorDay;
  for (int64_t d : {floorDay - kDay, floorDay + kDay}) {
    const int64_t offset = d - midnightEpoch, best = dayStart - midnightEpoch;
    // For midnightEpoch 79200 the candidates are day 0 at -22:00 and day 86400 at +02:00; a
    // preferred offset of 7200 picks the latter. The strict bound rules out an offset of a full
    // day, which the parser refuses.
    if (std::llabs(offset) < kDay &&
        std::llabs(offset - preferredOffset) < std::llabs(best - preferredOffset))
      dayStart = d;
  }
  // Sign and size are kept apart so that hours and minutes print without their own minus: -5400
  // becomes -01:30.
  const int64_t offset = dayStart - midnightEpoch, size = std::llabs(offset);
  const std::time_t day = std::time_t(dayStart);
  std::tm date{};
  gmtime_r(&day, &date);
  const int64_t seconds = timeOfDay / 1000000;
  char text[96];
  std::snprintf(text, sizeof text, "clock %02d:%02d:%02d.%06d %04d-%02d-%02d%c%02d:%02d", int(seconds / 3600),
                int(seconds / 60 % 60), int(seconds % 60), int(timeOfDay % 1000000), date.tm_year + 1900,
                date.tm_mon + 1, date.tm_mday, offset < 0 ? '-' : '+', int(size / 3600), int(size / 60 % 60));
  return text;
}

}  // namespace machine::scenario
