// SPDX-License-Identifier: MIT
// A Machine that records what the host hands it, with the host's time of each call, and shows a
// small page of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/host/host.h"

namespace machine::host::testing {

class FakeMachine final : public Machine {
  Host& host_;

 public:
  struct Event {
    std::string what;  // "move", "buttons", "key", "modifiers"
    int64_t time;
    int a, b;
    bool operator==(const Event&) const = default;
  };

  explicit FakeMachine(Host& host, int width = 8, int height = 4)
      : host_(host), pixels(size_t(width) * height) {
    frame_.width = width;
    frame_.height = height;
    frame_.pixels = pixels.data();
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i), uint8_t(i)};
    frame_.palette = palette;
  }

  Frame frame() override { return frame_; }
  void pointerMoved(int x, int y) override {
    frame_.cursor.x = x;
    frame_.cursor.y = y;
    events.push_back({"move", host_.now(), x, y});
  }
  void buttonsChanged(unsigned buttons) override {
    events.push_back({"buttons", host_.now(), int(buttons), 0});
  }
  void keyTyped(uint8_t scanCode, uint8_t character) override {
    events.push_back({"key", host_.now(), scanCode, character});
  }
  void modifiersChanged(uint8_t flags) override { events.push_back({"modifiers", host_.now(), flags, 0}); }

  Frame& shown() { return frame_; }

  std::vector<Event> events;
  std::vector<uint8_t> pixels;
  Rgb8 palette[256];

 private:
  Frame frame_;
};

}  // namespace machine::host::testing
