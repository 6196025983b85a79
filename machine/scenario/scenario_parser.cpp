// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "machine/dos/file_access.h"
#include "machine/scenario/scenario.h"
#include "machine/scenario/scenario_printer.h"
#include "machine/scenario/scenario_words.h"

namespace machine::scenario {
namespace {

constexpr int kMaxCoordinate = 32767;
constexpr int64_t kMaxWait = 24LL * 3600 * 1000;  // ms: a day of virtual time
constexpr int kMaxSteps = 10000;
constexpr int64_t kMaxFrequency = 1193182;  // Hz: the timer chip's input clock
constexpr size_t kMaxFileName = 4095;       // bytes: the longest path the system opens
// No command takes more words than this; a line's words past it are not split off (the leading
// bytes of `expect file` are read from the text), so a line of a million words costs no more.
constexpr size_t kMostWords = 8;

struct LineError {
  std::string message;
};

bool blank(char c) {
  return c == ' ' || c == '\t';
}

// The words of `text`, at most kMostWords + 1 of them: one more than any command takes is enough
// to say there are too many.
std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (words.size() <= kMostWords) {
    while (at < text.size() && blank(text[at])) ++at;
    if (at == text.size()) break;
    const size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

LineError tooManySteps() {
  return LineError{"the scenario is too long: more than " + std::to_string(kMaxActions) + " steps"};
}

int64_t parseNumber(const std::string& word, int64_t min, int64_t max, const char* what) {
  const char* begin = word.c_str();
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(begin, &end, 10);
  bool digitsOnly = !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-');
  if (!digitsOnly || *end != '\0' || end == begin || errno == ERANGE || value < min || value > max) {
    throw LineError{std::string("bad ") + what + " " + quoted(word) + " (" + std::to_string(min) + " to " +
                    std::to_string(max) + ")"};
  }
  return value;
}

int coordinate(const std::string& word) {
  return int(parseNumber(word, -kMaxCoordinate - 1, kMaxCoordinate, "coordinate"));
}

unsigned buttonBit(const std::string& word, bool middleAllowed) {
  if (word == "left") return 1;
  if (word == "right") return 2;
  if (word == "middle" && middleAllowed) return 4;
  throw LineError{"bad button " + quoted(word) +
                  (middleAllowed ? " (left, right or middle)" : " (left or right)")};
}

uint8_t modifier(const std::string& word) {
  uint8_t bits = modifierBits(word);
  if (bits == 0)
    throw LineError{"bad modifier " + quoted(word) +
                    " (shift, lshift, rshift, ctrl, alt, scrolllock, numlock or capslock)"};
  return bits;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A file name for dump, shot and the file checks.
std::string fileName(const std::string& word) {
  if (word.size() > kMaxFileName)
    throw LineError{"file name " + quoted(word) + " longer than " + std::to_string(kMaxFileName) + " bytes"};
  return word;
}

// C escapes: \n \t \r \a \b \f \v \0 \\ \" \' and \xHH (one or two hex digits).
std::string unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) throw LineError{"a backslash ends the text"};
    switch (char c = text[i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case '0':
        out += '\0';
        break;
      case '\\':
      case '"':
      case '\'':
        out += c;
        break;
      case 'x': {
        int value = 0, digits = 0;
        while (digits < 2 && i + 1 < text.size() && hexDigit(text[i + 1]) >= 0) {
          value = value * 16 + hexDigit(text[++i]);
          ++digits;
        }
        if (digits == 0) throw LineError{"\\x needs hex digits"};
        out += char(value);
        break;
      }
      default:
        throw LineError{"unknown escape \\" + escaped(std::string_view(&c, 1))};
    }
  }
  return out;
}

// Builds the schedule: input steps are kInputGap apart, waits add their length, checks take no time.
class Parser {
 public:
  // A line as a command reads it: its whole text and its words before any `#`.
  struct Line {
    std::string_view text;
    const std::vector<std::string>& words;
  };
  // A command (or a kind of expectation): its word, how many words its line has (its own included),
  // and what it adds.
  struct Command {
    const char* name;
    size_t minWords, maxWords;
    void (Parser::*parse)(const Line& line);
  };

  explicit Parser(Scenario& s) : s_(s) {}

  void line(int number, std::string_view text);
  void finish() { s_.endTime = time_; }

 private:
  void words(const std::vector<std::string>& w, size_t min, size_t max) {
    if (w.size() < min || w.size() > max) {
      std::string prefix = w[0] == "expect" && w.size() > 1 ? "expect " + w[1] : w[0];
      throw LineError{w.size() < min ? "too few arguments to " + prefix : "too many arguments to " + prefix};
    }
  }

  void add(std::variant<Input, Check> what) {
    if (s_.actions.size() >= kMaxActions) throw tooManySteps();
    s_.actions.push_back(Action{number_, time_, std::move(what)});
    earliest_ = time_;
  }
  void passTime(int64_t micros) {
    if (micros > kMaxScenarioTime - time_) {
      throw LineError{"the scenario is too long: more than " + std::to_string(kMaxScenarioTime / 3600000000) +
                      " hours of virtual time"};
    }
    time_ += micros;
  }
  void input(Input step) {
    add(std::move(step));
    passTime(kInputGap);
  }
  void check(Check c) { add(std::move(c)); }

  void glide(int x, int y, int n) {
    for (int i = 1; i <= n; ++i) input(GlideStep{x, y, i, n});
  }

  static int steps(const std::string& word) { return int(parseNumber(word, 1, kMaxSteps, "step count")); }

  // HH:MM:SS, optionally with a point and one to six decimals of the second.
  static int64_t timeOfDay(const std::string& word) {
    if (word.size() < 8) throw LineError{"bad time " + quoted(word) + " (HH:MM:SS, up to six decimals)"};
    const std::string fraction = word.size() > 8 && word[8] == '.' ? word.substr(9) : "";
    bool shape = (word.size() == 8 || (word[8] == '.' && !fraction.empty() && fraction.size() <= 6)) &&
                 word[2] == ':' && word[5] == ':';
    for (int i : {0, 1, 3, 4, 6, 7})
      shape = shape && std::isdigit(static_cast<unsigned char>(word[size_t(i)]));
    for (char c : fraction) shape = shape && std::isdigit(static_cast<unsigned char>(c));
    auto two = [&](int at) { return (word[size_t(at)] - '0') * 10 + (word[size_t(at) + 1] - '0'); };
    if (!shape || two(0) > 23 || two(3) > 59 || two(6) > 59)
      throw LineError{"bad time " + quoted(word) + " (HH:MM:SS, up to six decimals)"};
    int64_t micros = 0;
    int scale = 100000;
    for (char c : fraction) {
      micros += (c - '0') * scale;
      scale /= 10;
    }
    return ((int64_t(two(0)) * 60 + two(3)) * 60 + two(6)) * 1000000 + micros;
  }

  // YYYY-MM-DD, optionally with the local time's offset from UTC (+HH:MM or -HH:MM): the epoch
  // second of that day's local midnight.
  static int64_t midnightOf(const std::string& word) {
    // 'd' stands for a digit, 's' for a sign; anything else for itself.
    auto shaped = [&](const char* shape) {
      if (word.size() != std::strlen(shape)) return false;
      for (size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const bool fits = shape[i] == 'd'   ? std::isdigit(static_cast<unsigned char>(c)) != 0
                          : shape[i] == 's' ? c == '+' || c == '-'
                                            : c == shape[i];
        if (!fits) return false;
      }
      return true;
    };
    auto number = [&](size_t at, size_t digits) { return std::stoi(word.substr(at, digits)); };
    const bool withOffset = shaped("dddd-dd-ddsdd:dd");
    if (!withOffset && !shaped("dddd-dd-dd"))
      throw LineError{"bad date " + quoted(word) + " (YYYY-MM-DD, optionally +HH:MM or -HH:MM)"};
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    const int64_t epoch = int64_t(timegm(&t));
    const int offsetHours = withOffset ? number(11, 2) : 0, offsetMinutes = withOffset ? number(14, 2) : 0;
    if (year < 1970 || t.tm_year != year - 1900 || t.tm_mon != month - 1 || t.tm_mday != day ||
        offsetHours > 23 || offsetMinutes > 59)
      throw LineError{"bad date " + quoted(word) + " (YYYY-MM-DD, optionally +HH:MM or -HH:MM)"};
    const int64_t offset = (int64_t(offsetHours) * 60 + offsetMinutes) * 60;
    return withOffset && word[10] == '-' ? epoch + offset : epoch - offset;
  }

  // The text after the command word(s) and one separating blank.
  static std::string_view restAfter(std::string_view text, int commandWords) {
    size_t at = 0;
    for (int i = 0; i < commandWords; ++i) {
      at = text.find_first_not_of(" \t", at);
      at = text.find_first_of(" \t", at);
      if (at == std::string_view::npos) return {};
    }
    return text.substr(at + 1);
  }

  // `at MS [COMMAND]`: the command (or the next line) falls due MS milliseconds after start, never
  // before a step already placed.
  void at(const Line& l) {
    const std::string_view text = l.text;
    const std::vector<std::string>& w = l.words;
    const int64_t time = millis(w[1]);
    if (time < earliest_) {
      throw LineError{"at " + w[1] + " is earlier than the step before it, at " +
                      millisecondsText(earliest_) + " ms"};
    }
    time_ = time;
    earliest_ = time;
    if (w.size() == 2) return;
    static const char* const kTimeless[] = {"at", "nomouse", "clock", "wait"};
    for (const char* c : kTimeless) {
      if (w[2] == c) throw LineError{std::string("at cannot place ") + c};
    }
    line(number_, restAfter(text, 2));
  }

  // Milliseconds to the microsecond: digits, optionally a point and one to three decimals.
  static int64_t millis(const std::string& word) {
    const size_t point = word.find('.');
    const std::string whole = word.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : word.substr(point + 1);
    auto digits = [](const std::string& t) {
      return std::all_of(t.begin(), t.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    if (whole.empty() || whole.size() > 12 || !digits(whole) || !digits(fraction) ||
        (point != std::string::npos && (fraction.empty() || fraction.size() > 3))) {
      throw LineError{"bad time " + quoted(word) + " (milliseconds since start, up to three decimals)"};
    }
    int64_t micros = std::stoll(whole) * 1000;
    int scale = 100;
    for (char c : fraction) {
      micros += (c - '0') * scale;
      scale /= 10;
    }
    if (micros > kMaxScenarioTime)
      throw LineError{"the scenario is too long: more than " + std::to_string(kMaxScenarioTime / 3600000000) +
                      " hours of virtual time"};
    return micros;
  }

  // One step per character, counted against the bound before any is added: a text of megabytes is
  // refused at once rather than after a million steps.
  void type(const Line& l) {
    const std::string_view chars = restAfter(l.text, 1);
    if (chars.empty()) throw LineError{"type needs text"};
    if (chars.size() > kMaxActions - s_.actions.size()) throw tooManySteps();
    KeyCode code{};
    for (char c : chars) {
      if (!characterKey(c, code))
        throw LineError{"type cannot type character code " + std::to_string(uint8_t(c))};
    }
    for (char c : chars) {
      characterKey(c, code);
      input(Key{code.scanCode, code.character});
    }
  }

  void run(const Command& command, const Line& l) {
    words(l.words, command.minWords, command.maxWords);
    (this->*command.parse)(l);
  }

  static int colour(const std::string& word) { return int(parseNumber(word, 0, 255, "colour")); }
  // The four words from w[first] on as a rectangle given by its top left and bottom right corners.
  static Rectangle rectangle(const std::vector<std::string>& w, size_t first) {
    Rectangle r{coordinate(w[first]), coordinate(w[first + 1]), coordinate(w[first + 2]),
                coordinate(w[first + 3])};
    if (r.x1 > r.x2 || r.y1 > r.y2) throw LineError{"the rectangle's first corner must be its top left"};
    return r;
  }

  void noMouse(const Line&) {
    if (commands_ > 0) throw LineError{"nomouse must be the first command"};
    s_.noMouse = true;
  }
  void clock(const Line& l) {
    if (time_ > 0 || !s_.actions.empty()) throw LineError{"clock must come before any input or wait"};
    if (clockSet_) throw LineError{"clock is given twice"};
    clockSet_ = true;
    s_.startTime = timeOfDay(l.words[1]);
    if (l.words.size() > 2) s_.midnightEpoch = midnightOf(l.words[2]);
  }
  void move(const Line& l) { input(Move{coordinate(l.words[1]), coordinate(l.words[2])}); }
  void glide(const Line& l) {
    const std::vector<std::string>& w = l.words;
    glide(coordinate(w[1]), coordinate(w[2]), w.size() > 3 ? steps(w[3]) : 10);
  }
  void press(const Line& l) { input(Press{buttonBit(l.words[1], true)}); }
  void release(const Line& l) { input(Release{buttonBit(l.words[1], true)}); }
  void click(const Line& l) {
    const std::vector<std::string>& w = l.words;
    unsigned bit = buttonBit(w[1], false);
    int x = coordinate(w[2]), y = coordinate(w[3]);
    input(Move{x, y});
    input(Press{bit});
    input(Release{bit});
  }
  void drag(const Line& l) {
    const std::vector<std::string>& w = l.words;
    unsigned bit = buttonBit(w[1], false);
    int x1 = coordinate(w[2]), y1 = coordinate(w[3]), x2 = coordinate(w[4]), y2 = coordinate(w[5]);
    int n = w.size() > 6 ? steps(w[6]) : 10;
    input(Move{x1, y1});
    input(Press{bit});
    glide(x2, y2, n);
    input(Release{bit});
  }
  void key(const Line& l) {
    const std::vector<std::string>& w = l.words;
    KeyCode code{};
    if (w.size() == 3) {
      code = {uint8_t(parseNumber(w[1], 0, 255, "scan code")),
              uint8_t(parseNumber(w[2], 0, 255, "character"))};
    } else if (!namedKey(w[1], code)) {
      throw LineError{"unknown key " + quoted(w[1])};
    }
    input(Key{code.scanCode, code.character});
  }
  void hold(const Line& l) { input(Hold{modifier(l.words[1])}); }
  void free(const Line& l) { input(Free{modifier(l.words[1])}); }
  void close(const Line&) { input(Close{}); }
  void wait(const Line& l) {
    passTime(parseNumber(l.words[1], 0, kMaxWait, "wait") * 1000);
    earliest_ = time_;
  }
  void dump(const Line& l) { check(Dump{fileName(l.words[1])}); }
  void shot(const Line& l) { check(Shot{fileName(l.words[1])}); }

  void expect(const Line& l);
  void expectPixel(const Line& l) {
    const std::vector<std::string>& w = l.words;
    int x = coordinate(w[2]), y = coordinate(w[3]);
    check(ExpectPixels{{x, y, x, y}, colour(w[4])});
  }
  void expectPixels(const Line& l) {
    Rectangle area = rectangle(l.words, 2);
    check(ExpectPixels{area, colour(l.words[6])});
  }
  void expectCount(const Line& l) {
    const std::vector<std::string>& w = l.words;
    ExpectCount c;
    c.area = rectangle(w, 2);
    c.colour = colour(w[6]);
    std::string n = w[7];
    if (n[0] == '<' || n[0] == '>') {
      c.comparison = n[0];
      n = n.substr(1);
    }
    c.count = parseNumber(n, 0, int64_t(1) << 32, "count");
    check(c);
  }
  void expectSeen(const Line& l) {
    const std::vector<std::string>& w = l.words;
    check(ExpectSeen{coordinate(w[2]), coordinate(w[3]), colour(w[4])});
  }
  void expectCursor(const Line& l) {
    const std::vector<std::string>& w = l.words;
    if (w[2] == "at") {
      words(w, 5, 5);
      check(ExpectCursorAt{coordinate(w[3]), coordinate(w[4])});
    } else {
      words(w, 3, 3);
      if (w[2] != "shown" && w[2] != "hidden")
        throw LineError{"bad cursor state " + quoted(w[2]) + " (shown, hidden or at X Y)"};
      check(ExpectCursorShown{w[2] == "shown"});
    }
  }
  void expectSound(const Line& l) {
    const std::string& word = l.words[2];
    unsigned hz = word == "off" ? 0 : unsigned(parseNumber(word, 1, kMaxFrequency, "frequency"));
    check(ExpectSound{hz});
  }
  void expectExit(const Line& l) {
    check(ExpectExit{int(parseNumber(l.words[2], INT_MIN, INT_MAX, "status"))});
  }
  void expectRunning(const Line&) { check(ExpectRunning{}); }
  void expectFile(const Line& l) {
    ExpectFile f;
    f.name = fileName(l.words[2]);
    f.size = parseNumber(l.words[3], 0, INT64_MAX, "file size");
    // The leading bytes, as many as the line gives, straight from its text.
    const std::string_view bytes = restAfter(l.text.substr(0, l.text.find('#')), 4);
    for (size_t at = 0; at < bytes.size();) {
      if (blank(bytes[at])) {
        ++at;
        continue;
      }
      const std::string_view b = bytes.substr(at, bytes.find_first_of(" \t", at) - at);
      if (b.size() != 2 || hexDigit(b[0]) < 0 || hexDigit(b[1]) < 0)
        throw LineError{"bad byte " + quoted(b) + " (two hex digits)"};
      if (int64_t(f.leading.size()) == f.size) throw LineError{"more leading bytes than the file size"};
      f.leading.push_back(uint8_t(hexDigit(b[0]) * 16 + hexDigit(b[1])));
      at += b.size();
    }
    check(std::move(f));
  }
  void expectNoFile(const Line& l) { check(ExpectNoFile{fileName(l.words[2])}); }
  void expectOutput(const Line& l) { check(ExpectOutput{unescape(restAfter(l.text, 2))}); }

  static const Command kCommands[];
  static const Command kExpectations[];

  Scenario& s_;
  int number_ = 0;
  int64_t time_ = 0;
  int64_t earliest_ = 0;  // time of the last step placed or the end of the last wait
  int commands_ = 0;
  bool clockSet_ = false;
};

const Parser::Command Parser::kCommands[] = {
    {"at", 2, SIZE_MAX, &Parser::at},          // at MS [COMMAND]
    {"nomouse", 1, 1, &Parser::noMouse},       // nomouse
    {"clock", 2, 3, &Parser::clock},           // clock HH:MM:SS[.UUUUUU] [YYYY-MM-DD[+HH:MM]]
    {"move", 3, 3, &Parser::move},             // move X Y
    {"glide", 3, 4, &Parser::glide},           // glide X Y [STEPS]
    {"press", 2, 2, &Parser::press},           // press BUTTON
    {"release", 2, 2, &Parser::release},       // release BUTTON
    {"click", 4, 4, &Parser::click},           // click BUTTON X Y
    {"drag", 6, 7, &Parser::drag},             // drag BUTTON X1 Y1 X2 Y2 [STEPS]
    {"key", 2, 3, &Parser::key},               // key NAME | key SCAN CHAR
    {"type", 1, SIZE_MAX, &Parser::type},      // type TEXT
    {"hold", 2, 2, &Parser::hold},             // hold MODIFIER
    {"free", 2, 2, &Parser::free},             // free MODIFIER
    {"close", 1, 1, &Parser::close},           // close
    {"wait", 2, 2, &Parser::wait},             // wait MS
    {"dump", 2, 2, &Parser::dump},             // dump FILE
    {"shot", 2, 2, &Parser::shot},             // shot FILE
    {"expect", 1, SIZE_MAX, &Parser::expect},  // expect KIND ...
};

// In the order `expect` alone names them.
const Parser::Command Parser::kExpectations[] = {
    {"pixel", 5, 5, &Parser::expectPixel},           // expect pixel X Y COLOUR
    {"pixels", 7, 7, &Parser::expectPixels},         // expect pixels X1 Y1 X2 Y2 COLOUR
    {"count", 8, 8, &Parser::expectCount},           // expect count X1 Y1 X2 Y2 COLOUR [<>]N
    {"seen", 5, 5, &Parser::expectSeen},             // expect seen X Y COLOUR
    {"cursor", 3, 5, &Parser::expectCursor},         // expect cursor shown|hidden | at X Y
    {"sound", 3, 3, &Parser::expectSound},           // expect sound HZ|off
    {"exit", 3, 3, &Parser::expectExit},             // expect exit STATUS
    {"running", 2, 2, &Parser::expectRunning},       // expect running
    {"file", 4, SIZE_MAX, &Parser::expectFile},      // expect file NAME SIZE [HH ...]
    {"nofile", 3, 3, &Parser::expectNoFile},         // expect nofile NAME
    {"output", 2, SIZE_MAX, &Parser::expectOutput},  // expect output TEXT
};

template <size_t N>
const Parser::Command* find(const Parser::Command (&table)[N], const std::string& name) {
  for (const Parser::Command& c : table) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

void Parser::line(int number, std::string_view text) {
  number_ = number;
  // The texts of `type` and `expect output` run to the end of the line, `#` included.
  const std::vector<std::string> w = splitWords(text.substr(0, text.find('#')));
  if (w.empty()) return;
  const Command* command = find(kCommands, w[0]);
  if (command == nullptr) throw LineError{"unknown command " + quoted(w[0])};
  run(*command, {text, w});
  ++commands_;
}

void Parser::expect(const Line& l) {
  if (l.words.size() < 2) {
    std::string kinds;
    for (const Command& e : kExpectations) kinds += (kinds.empty() ? "" : ", ") + std::string(e.name);
    throw LineError{"expect needs a kind (" + kinds + ")"};
  }
  const Command* kind = find(kExpectations, l.words[1]);
  if (kind == nullptr) throw LineError{"unknown expectation " + quoted(l.words[1])};
  run(*kind, l);
}

// A control byte has no place in a scenario (tab aside, and the CR of a CRLF line end, taken off
// before): a NUL would cut a word short, and the texts spell such bytes as escapes.
void refuseControlBytes(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if ((c < 32 && c != '\t') || c == 127)
      throw LineError{"control byte " + quoted(line.substr(i, 1)) + " at column " + std::to_string(i + 1)};
  }
}

// Parses scenario.text, which holds the whole file.
bool parseText(Scenario& scenario, ParseError& error) {
  Parser parser(scenario);
  const std::string_view text = scenario.text;
  int number = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    try {
      refuseControlBytes(line);
      parser.line(number, line);
    } catch (const LineError& e) {
      error = {number, e.message};
      return false;
    }
  }
  parser.finish();
  return true;
}

}  // namespace

std::string Scenario::lineText(int number) const {
  const std::string_view all = text;
  size_t at = 0;
  for (int n = 1; n < number && at != std::string_view::npos; ++n) {
    at = all.find('\n', at);
    if (at != std::string_view::npos) ++at;
  }
  if (number < 1 || at == std::string_view::npos) return "";
  return std::string(all.substr(at, all.find('\n', at) - at));
}

bool parseScenario(const std::string& text, Scenario& scenario, ParseError& error) {
  scenario = Scenario{};
  scenario.text = text;
  return parseText(scenario, error);
}

bool loadScenario(const std::string& path, Scenario& scenario, ParseError& error) {
  scenario = Scenario{};
  if (int failed = dos::readWholeFile(path.c_str(), kMaxScenarioFile, scenario.text)) {
    error = {0, "cannot read the scenario file " + path + ": " + dos::readFailure(failed, kMaxScenarioFile)};
    return false;
  }
  return parseText(scenario, error);
}

}  // namespace machine::scenario
