// SPDX-License-Identifier: MIT
// make_storm PROGRAM SEED STEPS: writes to standard output a replay scenario of at least STEPS steps
// of random input for PROGRAM (paintbox, cutedit or tour), the same for the same seed: moves, glides,
// presses and releases of each button, clicks and drags, keys, typed text and modifiers, aimed at
// the program's menus, prompts, buttons, title bars and corners, colour band or palette, drawing
// area, the edges of the screen and beyond. The storm ends with a quit request, and the program must
// then end with status 0. Buttons never change state on the program's own way out (its Quit or
// exit), and the pointer keeps off it while a button is held, so the storm runs to its end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Rect {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

struct Program {
  const char* name;
  int width, height;
  std::vector<Rect> targets;  // where input is aimed most of the time
  std::vector<Rect> exits;    // no press or release happens here
};

const Program kPrograms[] = {
    {"paintbox",
     640,
     480,
     {
         {0, 0, 350, 12},      // menu bar
         {0, 11, 360, 120},    // the menus when open
         {5, 25, 80, 425},     // tool column
         {17, 202, 68, 381},   // palette
         {102, 52, 630, 470},  // drawing area
         {500, 20, 639, 40},   // the name prompt
     },
     {{0, 36, 115, 62}}},  // Main, Quit
    {"cutedit",
     320,
     200,
     {
         {0, 0, 319, 12},       // colour band and read-outs
         {0, 20, 60, 200},      // tool and command buttons
         {60, 20, 310, 170},    // drawing area
         {140, 180, 230, 199},  // the "File: " field
     },
     {{26, 170, 64, 199}}},  // exit
    {"tour",
     640,
     480,
     {
         {10, 22, 170, 442},    // buttons and check boxes
         {60, 320, 120, 370},   // the wheel
         {180, 22, 629, 442},   // the desk
         {255, 75, 525, 100},   // the window's close box and title bar
         {500, 220, 530, 250},  // the window's lower right corner
         {200, 190, 440, 270},  // the dialog
     },
     {{18, 148, 112, 182}}},  // Quit
};

// splitmix64: small, fast and the same everywhere.
struct Random {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return int(next() % uint64_t(n)); }
  int between(int a, int b) { return a + below(b - a + 1); }
  bool chance(int percent) { return below(100) < percent; }
};

const char* const kButtons[] = {"left", "right", "middle"};
const char* const kKeys[] = {"Enter", "Esc",  "Backspace", "Tab",   "Delete", "Insert", "Home", "End",
                             "PgUp",  "PgDn", "Left",      "Right", "Up",     "Down",   "F1",   "F10"};
const char* const kModifiers[] = {"shift", "ctrl", "alt", "capslock", "numlock"};

class Storm {
 public:
  Storm(const Program& p, uint64_t seed) : p_(p), r_{seed} {}

  void write(long steps) {
    std::printf("# Storm of %ld steps for %s.\nwait 1500\n", steps, p_.name);
    while (steps_ < steps) step();
    for (int b = 0; b < 3; ++b)
      if (down_[b]) line("release %s", kButtons[b]);
    std::printf("wait 2000\nclose\nwait 2000\nexpect exit 0\n");
  }

 private:
  // A point aimed at a target, anywhere on the screen, or on or past its edges.
  void pick(int& x, int& y) {
    const int kind = r_.below(100);
    if (kind < 70) {
      const Rect& t = p_.targets[size_t(r_.below(int(p_.targets.size())))];
      x = r_.between(t.left, t.right);
      y = r_.between(t.top, t.bottom);
    } else if (kind < 90) {
      x = r_.between(0, p_.width - 1);
      y = r_.between(0, p_.height - 1);
    } else {
      x = r_.chance(50) ? r_.between(-40, 2) : r_.between(p_.width - 3, p_.width + 40);
      y = r_.chance(50) ? r_.between(-40, 2) : r_.between(p_.height - 3, p_.height + 40);
      if (r_.chance(50)) x = r_.between(0, p_.width - 1);
    }
  }
  bool onExit(int x, int y) const {
    for (const Rect& e : p_.exits)
      if (e.holds(x, y)) return true;
    return false;
  }
  void pickAway(int& x, int& y) {
    do pick(x, y);
    while (onExit(x, y));
  }
  // While a button is held the pointer stays off the way out: a loop that sees the button down over
  // it would take it as a press there.
  void pickMove(int& x, int& y) {
    if (anyDown())
      pickAway(x, y);
    else
      pick(x, y);
  }
  // The points a glide of n steps passes, as replay computes them.
  bool pathCrossesExit(int x1, int y1, int x2, int y2, int n) const {
    for (int i = 1; i <= n; ++i)
      if (onExit(x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n)) return true;
    return false;
  }
  // Buttons change only away from the program's own way out.
  void leaveExit() {
    if (!onExit(x_, y_)) return;
    pickAway(x_, y_);
    line("move %d %d", x_, y_);
  }

  template <class... A>
  void line(const char* format, A... args) {
    std::printf(format, args...);
    std::putchar('\n');
    ++steps_;
  }

  void step() {
    const int kind = r_.below(100);
    int x, y;
    if (kind < 25) {
      pickMove(x_, y_);
      line("move %d %d", x_, y_);
    } else if (kind < 40) {
      pickMove(x, y);
      const int n = r_.between(2, 8);
      if (anyDown() && pathCrossesExit(x_, y_, x, y, n)) return;
      x_ = x;
      y_ = y;
      line("glide %d %d %d", x_, y_, n);
      steps_ += n - 1;
    } else if (kind < 55) {
      const int b = r_.chance(70) ? 0 : r_.between(1, 2);
      leaveExit();
      line(down_[b] ? "release %s" : "press %s", kButtons[b]);
      down_[b] = !down_[b];
    } else if (kind < 65) {
      if (anyDown()) return;
      pickAway(x_, y_);
      line("click %s %d %d", r_.chance(75) ? "left" : "right", x_, y_);
      steps_ += 2;
    } else if (kind < 75) {
      if (anyDown()) return;
      pickAway(x, y);
      int x2, y2;
      pickAway(x2, y2);
      const int n = r_.between(1, 10);
      if (pathCrossesExit(x, y, x2, y2, n)) return;
      x_ = x2;
      y_ = y2;
      line("drag %s %d %d %d %d %d", r_.chance(80) ? "left" : "right", x, y, x_, y_, n);
      steps_ += n + 2;
    } else if (kind < 83) {
      line("key %s", kKeys[r_.below(int(sizeof kKeys / sizeof *kKeys))]);
    } else if (kind < 90) {
      std::string text;
      const int n = r_.between(1, 12);
      for (int i = 0; i < n; ++i) {
        const char c = char(r_.between(33, 126));
        text += c == '\\' ? '/' : c;  // a backslash would start an escape
      }
      line("type %s", text.c_str());
      steps_ += n - 1;
    } else if (kind < 93) {
      line("key %d %d", r_.between(0, 255), r_.between(0, 255));
    } else if (kind < 97) {
      const int m = r_.below(int(sizeof kModifiers / sizeof *kModifiers));
      line(held_[m] ? "free %s" : "hold %s", kModifiers[m]);
      held_[m] = !held_[m];
    } else {
      std::printf("wait %d\n", r_.between(0, 1500));
    }
  }
  bool anyDown() const { return down_[0] || down_[1] || down_[2]; }

  const Program& p_;
  Random r_;
  long steps_ = 0;
  int x_ = 0, y_ = 0;
  bool down_[3] = {};
  bool held_[5] = {};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_storm PROGRAM SEED STEPS\n");
    return 2;
  }
  for (const Program& p : kPrograms) {
    if (std::strcmp(p.name, argv[1]) != 0) continue;
    Storm(p, std::strtoull(argv[2], nullptr, 10)).write(std::strtol(argv[3], nullptr, 10));
    return 0;
  }
  std::fprintf(stderr, "make_storm: unknown program %s\n", argv[1]);
  return 2;
}
