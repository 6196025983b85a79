// A machine under the scripted host, with the video memory in a mode of the test's choice.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "machine/dos/pc.h"
#include "machine/dos/program.h"
#include "machine/host/scripted/scripted_host.h"

namespace dos::testing {

// Puts the video memory into a BIOS mode through the PC, without the graphics library.
inline void setVideoMode(uint8_t biosMode) {
  ASSERT_TRUE(dos::pc().setVideoMode(biosMode));
}

inline void setVga640x480() {
  setVideoMode(0x12);
}
inline void setVga320x200() {
  setVideoMode(0x13);
}

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setVga640x480();
    start(machine::host::ScriptedHost::kEightOClock);
  }
  void TearDown() override {
    setVideoMode(dos::VideoMemory::kTextMode);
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
