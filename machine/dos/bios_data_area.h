// SPDX-License-Identifier: MIT
// The part of the BIOS data area (segment 40h) this machine keeps: the timer tick count with its
// midnight flag, and the keyboard shift flags. The video mode byte belongs to the video memory and is
// passed in when the area is read.
#pragma once

#include <cstdint>

namespace dos {

class BiosDataArea {
 public:
  static constexpr uint16_t kMidnightFlag = 0x70;

  void reset(uint32_t ticks);

  uint32_t ticks() const { return ticks_; }
  // What the BIOS's timer handler does `periods` times: the count goes up by one each time and back
  // to 0, with the midnight flag set, when it reaches the ticks of a day.
  void advanceTicks(int64_t periods);

  uint8_t shiftFlags() const { return shiftFlags_; }
  void setShiftFlags(uint8_t flags) { shiftFlags_ = flags; }

  // The byte at `offset` (0-255) of the area; parts not modelled read as 0.
  uint8_t readByte(uint16_t offset, uint8_t videoMode) const;

 private:
  uint32_t ticks_ = 0;
  uint8_t midnight_ = 0;
  uint8_t shiftFlags_ = 0;
};

}  // namespace dos
