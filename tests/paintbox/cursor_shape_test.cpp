// SPDX-License-Identifier: MIT
// The cursor shape the paint program shows: the hand off the drawing area, the current tool's shape
// over it, and none while the spray runs. Replay checks only the pages, so this looks at the cursor
// the host is given to draw.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "machine/dos/program.h"
#include "machine/host/scripted/scripted_host.h"
#include "paintbox/entry.h"
#include "uikit/platform/mouse.h"

namespace {

using machine::host::CursorImage;
using machine::host::ScriptedHost;

struct Stop {};

// Plays timed input to the program and records the cursor at the checkpoints.
class Session {
 public:
  void at(int64_t ms, std::function<void(ScriptedHost&)> step) {
    steps_.push_back({ms * 1000, std::move(step)});
  }
  void look(int64_t ms) {
    at(ms, [this](ScriptedHost& h) { seen_.push_back(h.frame().cursor); });
  }
  void run() {
    host_.setOnService([this] { onService(); });
    try {
      dos::runProgram(host_, paintbox::main);
    } catch (const Stop&) {
    }
    host_.setOnService(nullptr);
    machine::host::install(nullptr);
  }
  const std::vector<CursorImage>& seen() const { return seen_; }

 private:
  struct Step {
    int64_t time;
    std::function<void(ScriptedHost&)> act;
  };
  void onService() {
    if (origin_ < 0) origin_ = host_.now();
    while (next_ < steps_.size() && steps_[next_].time <= host_.now() - origin_) steps_[next_++].act(host_);
    if (next_ == steps_.size()) throw Stop{};
    host_.setWakeTime(origin_ + steps_[next_].time);
  }

  ScriptedHost host_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  int64_t origin_ = -1;
  std::vector<CursorImage> seen_;
};

bool hasShape(const CursorImage& c, int shape) {
  const uikit::CursorShape& s = uikit::cursorShapes[shape - 1];
  return std::memcmp(c.screenMask, s.masks, sizeof c.screenMask) == 0 &&
         std::memcmp(c.cursorMask, s.masks + 16, sizeof c.cursorMask) == 0 && c.hotX == s.hotX &&
         c.hotY == s.hotY;
}

struct Case {
  const char* what;
  int buttonX, buttonY;  // tool button to choose first; 0 for none
  int pointerX, pointerY;
  int shape;
  bool held = false;    // looked at while the left button is held there
  bool visible = true;  // the cursor is on screen
};

// One run of the program walks through the cases in order.
const Case kCases[] = {
    {"pencil at start, inside", 0, 0, 300, 300, 3},
    {"off the area: the hand", 0, 0, 50, 440, 7},
    {"left of the area (x 101)", 0, 0, 101, 300, 7},
    {"above the area (y 51)", 0, 0, 300, 51, 7},
    {"top-left corner of the area", 0, 0, 102, 52, 3},
    {"bottom-right corner of the area", 0, 0, 617, 457, 3},
    {"painter", 20, 40, 300, 300, 11},
    {"spray", 55, 40, 300, 300, 2},
    {"liner", 20, 75, 300, 300, 3},
    {"ellipse", 20, 105, 300, 300, 12},
    {"fellipse", 55, 105, 300, 300, 12},
    {"box", 20, 140, 300, 300, 12},
    {"fbox", 55, 140, 300, 300, 12},
    {"erase", 20, 175, 300, 300, 16},
    {"scissor", 55, 175, 300, 300, 15},
    {"scissor, off the area", 0, 0, 300, 30, 7},
    {"pencil, while drawing", 55, 75, 300, 300, 3, true, true},
    {"spray, hidden while spraying", 55, 40, 300, 300, 2, true, false},
    {"spray, back after the release", 0, 0, 310, 310, 2},
};

TEST(PaintboxCursor, ShapeFollowsToolAndPlace) {
  Session s;
  int64_t t = 1500;  // after the start-up's one-second pause
  for (const Case& c : kCases) {
    if (c.buttonX != 0) {
      s.at(t, [c](ScriptedHost& h) { h.movePointer(c.buttonX, c.buttonY); });
      s.at(t + 30, [](ScriptedHost& h) { h.setButtons(1); });
      s.at(t + 60, [](ScriptedHost& h) { h.setButtons(0); });
      t += 90;
    }
    s.at(t, [c](ScriptedHost& h) { h.movePointer(c.pointerX, c.pointerY); });
    if (c.held) {
      s.at(t + 30, [](ScriptedHost& h) { h.setButtons(1); });
      s.at(t + 60, [c](ScriptedHost& h) { h.movePointer(c.pointerX + 5, c.pointerY); });
      t += 60;
    }
    s.look(t + 30);
    if (c.held) {
      s.at(t + 40, [](ScriptedHost& h) { h.setButtons(0); });
      t += 30;
    }
    t += 60;
  }
  s.at(t, [](ScriptedHost&) {});
  s.run();

  ASSERT_EQ(s.seen().size(), std::size(kCases));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    const CursorImage& seen = s.seen()[i];
    EXPECT_EQ(seen.visible, c.visible) << c.what;
    EXPECT_TRUE(hasShape(seen, c.shape)) << c.what << ": expected shape " << c.shape;
  }
}

}  // namespace
