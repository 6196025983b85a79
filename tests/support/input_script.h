// SPDX-License-Identifier: MIT
// Input that runs while the code under test polls: steps handed to the scripted host one after
// another from its service hook.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "machine/host/scripted/scripted_host.h"

namespace test_support {

constexpr unsigned kLeft = 1;
constexpr unsigned kRight = 2;

// Steps run one after another, `gap` host services apart, from the host's service hook. Once the
// script is done and the code under test still waits, the buttons are released and Esc is typed so
// that a faulty wait ends the test instead of hanging it.
class InputScript {
 public:
  explicit InputScript(machine::host::ScriptedHost& host, int gap = 60) : host_(host), gap_(gap) {
    host_.setOnService([this] { tick(); });
  }
  ~InputScript() { host_.setOnService(nullptr); }

  InputScript& then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  InputScript& move(int x, int y) {
    return then([this, x, y] { host_.movePointer(x, y); });
  }
  InputScript& buttons(unsigned b) {
    return then([this, b] { host_.setButtons(b); });
  }
  InputScript& key(uint8_t scan, uint8_t ch) {
    return then([this, scan, ch] { host_.typeKey(scan, ch); });
  }
  bool done() const { return next_ == steps_.size(); }
  bool gaveUp() const { return gaveUp_; }

 private:
  void tick() {
    if (++count_ < gap_) return;
    count_ = 0;
    if (next_ < steps_.size()) {
      steps_[next_++]();
    } else if (++idle_ == 2000 && !gaveUp_) {
      gaveUp_ = true;
      host_.setButtons(0);
      host_.typeKey(1, 27);
    }
  }

  machine::host::ScriptedHost& host_;
  int gap_;
  int count_ = 0;
  size_t next_ = 0;
  int idle_ = 0;
  bool gaveUp_ = false;
  std::vector<std::function<void()>> steps_;
};

}  // namespace test_support
