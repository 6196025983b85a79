#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "machine/scenario/scenario.h"
#include "machine/scenario/scenario_words.h"

namespace replay {
namespace {

using machine::host::KeyCode;

constexpr int kMaxCoordinate = 32767;
constexpr int64_t kMaxWait = 24LL * 3600 * 1000;  // ms: a day of virtual time
constexpr int kMaxSteps = 10000;
constexpr int64_t kMaxFrequency = 1193182;  // Hz: the timer chip's input clock

struct LineError {
  std::string message;
};

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int64_t parseNumber(const std::string& word, int64_t min, int64_t max, const char* what) {
  const char* begin = word.c_str();
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(begin, &end, 10);
  bool digitsOnly = !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-');
  if (!digitsOnly || *end != '\0' || end == begin || errno == ERANGE || value < min || value > max) {
    throw LineError{std::string("bad ") + what + " \"" + word + "\" (" + std::to_string(min) + " to " +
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
  throw LineError{"bad button \"" + word +
                  (middleAllowed ? "\" (left, right or middle)" : "\" (left or right)")};
}

uint8_t modifier(const std::string& word) {
  uint8_t bits = machine::host::modifierBits(word);
  if (bits == 0)
    throw LineError{"bad modifier \"" + word +
                    "\" (shift, lshift, rshift, ctrl, alt, scrolllock, numlock or capslock)"};
  return bits;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// C escapes: \n \t \r \a \b \f \v \0 \\ \" \' and \xHH (one or two hex digits).
std::string unescape(const std::string& text) {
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
        throw LineError{std::string("unknown escape \\") + c};
    }
  }
  return out;
}

// Builds the schedule: input steps are kInputGap apart, waits add their length, checks take no time.
class Parser {
 public:
  explicit Parser(Scenario& s) : s_(s) {}

  void line(int number, const std::string& raw) {
    number_ = number;
    std::string text = raw;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // The texts of `type` and `expect output` run to the end of the line, `#` included.
    std::string head = text.substr(0, text.find('#'));
    std::vector<std::string> w = splitWords(head);
    if (w.empty()) return;
    const std::string& cmd = w[0];
    if (cmd == "at") return at(text, w);
    if (cmd == "type") return type(text);
    if (cmd == "expect" && w.size() >= 2 && w[1] == "output") return expectOutput(text);

    if (cmd == "nomouse") {
      words(w, 1, 1);
      if (commands_ > 0) throw LineError{"nomouse must be the first command"};
      s_.noMouse = true;
    } else if (cmd == "clock") {
      words(w, 2, 3);
      if (time_ > 0 || !s_.actions.empty()) throw LineError{"clock must come before any input or wait"};
      if (clockSet_) throw LineError{"clock is given twice"};
      clockSet_ = true;
      s_.startTime = timeOfDay(w[1]);
      if (w.size() > 2) s_.midnightEpoch = midnightOf(w[2]);
    } else if (cmd == "move") {
      words(w, 3, 3);
      input(Move{coordinate(w[1]), coordinate(w[2])});
    } else if (cmd == "glide") {
      words(w, 3, 4);
      glide(coordinate(w[1]), coordinate(w[2]), w.size() > 3 ? steps(w[3]) : 10);
    } else if (cmd == "press") {
      words(w, 2, 2);
      input(Press{buttonBit(w[1], true)});
    } else if (cmd == "release") {
      words(w, 2, 2);
      input(Release{buttonBit(w[1], true)});
    } else if (cmd == "click") {
      words(w, 4, 4);
      unsigned bit = buttonBit(w[1], false);
      int x = coordinate(w[2]), y = coordinate(w[3]);
      input(Move{x, y});
      input(Press{bit});
      input(Release{bit});
    } else if (cmd == "drag") {
      words(w, 6, 7);
      unsigned bit = buttonBit(w[1], false);
      int x1 = coordinate(w[2]), y1 = coordinate(w[3]), x2 = coordinate(w[4]), y2 = coordinate(w[5]);
      int n = w.size() > 6 ? steps(w[6]) : 10;
      input(Move{x1, y1});
      input(Press{bit});
      glide(x2, y2, n);
      input(Release{bit});
    } else if (cmd == "key") {
      words(w, 2, 3);
      KeyCode code{};
      if (w.size() == 3) {
        code = {uint8_t(parseNumber(w[1], 0, 255, "scan code")),
                uint8_t(parseNumber(w[2], 0, 255, "character"))};
      } else if (!machine::host::namedKey(w[1], code)) {
        throw LineError{"unknown key \"" + w[1] + "\""};
      }
      input(Key{code.scanCode, code.character});
    } else if (cmd == "hold") {
      words(w, 2, 2);
      input(Hold{modifier(w[1])});
    } else if (cmd == "free") {
      words(w, 2, 2);
      input(Free{modifier(w[1])});
    } else if (cmd == "close") {
      words(w, 1, 1);
      input(Close{});
    } else if (cmd == "wait") {
      words(w, 2, 2);
      passTime(parseNumber(w[1], 0, kMaxWait, "wait") * 1000);
      earliest_ = time_;
    } else if (cmd == "dump") {
      words(w, 2, 2);
      check(Dump{w[1]});
    } else if (cmd == "shot") {
      words(w, 2, 2);
      check(Shot{w[1]});
    } else if (cmd == "expect") {
      expect(w);
    } else {
      throw LineError{"unknown command \"" + cmd + "\""};
    }
    ++commands_;
  }

  void finish() { s_.endTime = time_; }

 private:
  void words(const std::vector<std::string>& w, size_t min, size_t max) {
    if (w.size() < min || w.size() > max) {
      std::string prefix = w[0] == "expect" && w.size() > 1 ? "expect " + w[1] : w[0];
      throw LineError{w.size() < min ? "too few arguments to " + prefix : "too many arguments to " + prefix};
    }
  }

  void add(std::variant<Input, Check> what) {
    if (s_.actions.size() >= kMaxActions)
      throw LineError{"the scenario is too long: more than " + std::to_string(kMaxActions) + " steps"};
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
    if (word.size() < 8) throw LineError{"bad time \"" + word + "\" (HH:MM:SS, up to six decimals)"};
    const std::string fraction = word.size() > 8 && word[8] == '.' ? word.substr(9) : "";
    bool shape = (word.size() == 8 || (word[8] == '.' && !fraction.empty() && fraction.size() <= 6)) &&
                 word[2] == ':' && word[5] == ':';
    for (int i : {0, 1, 3, 4, 6, 7})
      shape = shape && std::isdigit(static_cast<unsigned char>(word[size_t(i)]));
    for (char c : fraction) shape = shape && std::isdigit(static_cast<unsigned char>(c));
    auto two = [&](int at) { return (word[size_t(at)] - '0') * 10 + (word[size_t(at) + 1] - '0'); };
    if (!shape || two(0) > 23 || two(3) > 59 || two(6) > 59)
      throw LineError{"bad time \"" + word + "\" (HH:MM:SS, up to six decimals)"};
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
      throw LineError{"bad date \"" + word + "\" (YYYY-MM-DD, optionally +HH:MM or -HH:MM)"};
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    const int64_t epoch = int64_t(timegm(&t));
    const int offsetHours = withOffset ? number(11, 2) : 0, offsetMinutes = withOffset ? number(14, 2) : 0;
    if (year < 1970 || t.tm_year != year - 1900 || t.tm_mon != month - 1 || t.tm_mday != day ||
        offsetHours > 23 || offsetMinutes > 59)
      throw LineError{"bad date \"" + word + "\" (YYYY-MM-DD, optionally +HH:MM or -HH:MM)"};
    const int64_t offset = (int64_t(offsetHours) * 60 + offsetMinutes) * 60;
    return withOffset && word[10] == '-' ? epoch + offset : epoch - offset;
  }

  // The text after the command word(s) and one separating blank.
  static std::string restAfter(const std::string& text, int commandWords) {
    size_t at = 0;
    for (int i = 0; i < commandWords; ++i) {
      at = text.find_first_not_of(" \t", at);
      at = text.find_first_of(" \t", at);
      if (at == std::string::npos) return "";
    }
    return text.substr(at + 1);
  }

  // `at MS [COMMAND]`: the command (or the next line) falls due MS milliseconds after start, never
  // before a step already placed.
  void at(const std::string& text, const std::vector<std::string>& w) {
    if (w.size() < 2) words(w, 2, 2);
    const int64_t time = millis(w[1]);
    if (time < earliest_) {
      throw LineError{"at " + w[1] + " is earlier than the step before it, at " +
                      machine::host::millisecondsText(earliest_) + " ms"};
    }
    time_ = time;
    earliest_ = time;
    ++commands_;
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
      throw LineError{"bad time \"" + word + "\" (milliseconds since start, up to three decimals)"};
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

  void type(const std::string& text) {
    std::string chars = restAfter(text, 1);
    if (chars.empty()) throw LineError{"type needs text"};
    std::vector<KeyCode> codes;
    for (char c : chars) {
      KeyCode code{};
      if (!machine::host::characterKey(c, code))
        throw LineError{"type cannot type character code " + std::to_string(uint8_t(c))};
      codes.push_back(code);
    }
    for (KeyCode code : codes) input(Key{code.scanCode, code.character});
    ++commands_;
  }

  void expectOutput(const std::string& text) {
    check(ExpectOutput{unescape(restAfter(text, 2))});
    ++commands_;
  }

  void expect(const std::vector<std::string>& w) {
    if (w.size() < 2)
      throw LineError{
          "expect needs a kind (pixel, pixels, count, seen, cursor, sound, exit, running, file, nofile, "
          "output)"};
    const std::string& what = w[1];
    auto colour = [](const std::string& word) { return int(parseNumber(word, 0, 255, "colour")); };
    auto rectangle = [&] {
      Rectangle r{coordinate(w[2]), coordinate(w[3]), coordinate(w[4]), coordinate(w[5])};
      if (r.x1 > r.x2 || r.y1 > r.y2) throw LineError{"the rectangle's first corner must be its top left"};
      return r;
    };
    if (what == "pixel") {
      words(w, 5, 5);
      int x = coordinate(w[2]), y = coordinate(w[3]);
      check(ExpectPixels{{x, y, x, y}, colour(w[4])});
    } else if (what == "pixels") {
      words(w, 7, 7);
      Rectangle area = rectangle();
      check(ExpectPixels{area, colour(w[6])});
    } else if (what == "count") {
      words(w, 8, 8);
      ExpectCount c;
      c.area = rectangle();
      c.colour = colour(w[6]);
      std::string n = w[7];
      if (n[0] == '<' || n[0] == '>') {
        c.comparison = n[0];
        n = n.substr(1);
      }
      c.count = parseNumber(n, 0, int64_t(1) << 32, "count");
      check(c);
    } else if (what == "exit") {
      words(w, 3, 3);
      check(ExpectExit{int(parseNumber(w[2], INT_MIN, INT_MAX, "status"))});
    } else if (what == "running") {
      words(w, 2, 2);
      check(ExpectRunning{});
    } else if (what == "file") {
      if (w.size() < 4) words(w, 4, 4);
      ExpectFile f;
      f.name = w[2];
      f.size = parseNumber(w[3], 0, INT64_MAX, "file size");
      for (size_t i = 4; i < w.size(); ++i) {
        const std::string& b = w[i];
        if (b.size() != 2 || hexDigit(b[0]) < 0 || hexDigit(b[1]) < 0)
          throw LineError{"bad byte \"" + b + "\" (two hex digits)"};
        f.leading.push_back(uint8_t(hexDigit(b[0]) * 16 + hexDigit(b[1])));
      }
      if (int64_t(f.leading.size()) > f.size) throw LineError{"more leading bytes than the file size"};
      check(std::move(f));
    } else if (what == "nofile") {
      words(w, 3, 3);
      check(ExpectNoFile{w[2]});
    } else if (what == "seen") {
      words(w, 5, 5);
      check(ExpectSeen{coordinate(w[2]), coordinate(w[3]), colour(w[4])});
    } else if (what == "cursor") {
      if (w.size() > 2 && w[2] == "at") {
        words(w, 5, 5);
        check(ExpectCursorAt{coordinate(w[3]), coordinate(w[4])});
      } else {
        words(w, 3, 3);
        if (w[2] != "shown" && w[2] != "hidden")
          throw LineError{"bad cursor state \"" + w[2] + "\" (shown, hidden or at X Y)"};
        check(ExpectCursorShown{w[2] == "shown"});
      }
    } else if (what == "sound") {
      words(w, 3, 3);
      unsigned hz = w[2] == "off" ? 0 : unsigned(parseNumber(w[2], 1, kMaxFrequency, "frequency"));
      check(ExpectSound{hz});
    } else {
      throw LineError{"unknown expectation \"" + what + "\""};
    }
  }

  Scenario& s_;
  int number_ = 0;
  int64_t time_ = 0;
  int64_t earliest_ = 0;  // time of the last step placed or the end of the last wait
  int commands_ = 0;
  bool clockSet_ = false;
};

}  // namespace

bool parseScenario(const std::string& text, Scenario& scenario, ParseError& error) {
  scenario = Scenario{};
  Parser parser(scenario);
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    scenario.lines.push_back(line);
    try {
      parser.line(number, line);
    } catch (const LineError& e) {
      error = {number, e.message};
      return false;
    }
  }
  parser.finish();
  return true;
}

bool loadScenario(const std::string& path, Scenario& scenario, ParseError& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = {0, "cannot read the scenario file " + path};
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseScenario(text.str(), scenario, error);
}

}  // namespace replay
