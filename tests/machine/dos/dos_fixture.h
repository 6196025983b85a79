// A machine under the scripted host, with the video memory set to a mode of the test's choice.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "machine/dos/program.h"
#include "machine/graphics/video.h"
#include "machine/host/scripted/scripted_host.h"

namespace dos::testing {

// Puts the video memory into a graphics mode (or text mode with width 0) without the graphics library.
inline void setVideoMode(int width, int height, int bitsPerPixel, uint8_t biosMode) {
  bgi::VideoMemory& video = bgi::videoMemory();
  video.width = width;
  video.height = height;
  video.bitsPerPixel = bitsPerPixel;
  video.biosMode = biosMode;
  video.activePage = 0;
  video.visualPage = 0;
  for (auto& page : video.pages) page.assign(size_t(width) * height, 0);
  ++video.generation;
}

inline void setVga640x480() {
  setVideoMode(640, 480, 4, 0x12);
}
inline void setVga320x200() {
  setVideoMode(320, 200, 8, 0x13);
}

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setVga640x480();
    start(machine::host::ScriptedHost::kEightOClock);
  }
  void TearDown() override {
    setVideoMode(0, 0, 0, 3);
    machine::host::install(nullptr);
  }

  // A fresh host at `time` (µs since midnight) and the machine reset under it.
  void start(int64_t time, bool mousePresent = true) {
    host_ = std::make_unique<machine::host::ScriptedHost>(time);
    host_->setMousePresent(mousePresent);
    dos::attachHost(*host_);
  }
  machine::host::ScriptedHost& host() { return *host_; }

  std::unique_ptr<machine::host::ScriptedHost> host_;
};

}  // namespace dos::testing
