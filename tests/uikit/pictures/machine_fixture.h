// A scripted machine in a graphics mode with the mouse enabled, and input scripts that run while the
// code under test polls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "machine/dos/program.h"
#include "machine/graphics/graphics.h"
#include "machine/host/scripted/scripted_host.h"
#include "tests/support/video_pages.h"
#include "uikit/platform/mouse.h"
#include "uikit/platform/screen.h"

namespace uikit::testing {

// A file's bytes; none for a missing file.
inline std::vector<uint8_t> readBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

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

enum class Mode { VgaHigh, Vga256 };

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override { start(Mode::VgaHigh); }
  void TearDown() override {
    host.setOnService(nullptr);
    bgi::closegraph();
  }

  void start(Mode mode) {
    dos::attachHost(host);
    Screen screen;
    if (mode == Mode::VgaHigh)
      screen.initVgaHigh();
    else
      screen.initVga256();
    mouse.init();
    mouse.enable();
  }

  // Fills the screen with a pattern of every colour so that restoring and XOR show up.
  void paintPattern() {
    const int colours = bgi::getmaxcolor() + 1;
    auto& video = test_support::video();
    uint8_t* page = video.page(0);
    for (int y = 0; y < video.height(); ++y)
      for (int x = 0; x < video.width(); ++x)
        page[y * video.width() + x] = static_cast<uint8_t>((x / 3 + y * 7) % colours);
    video.changed();
  }

  std::vector<uint8_t> page(int n = 0) { return test_support::pageBytes(n); }
  uint8_t pixel(int x, int y, int n = 0) {
    auto& video = test_support::video();
    return video.page(n)[y * video.width() + x];
  }

  machine::host::ScriptedHost host;
};

}  // namespace uikit::testing
