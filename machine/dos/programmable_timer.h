// SPDX-License-Identifier: MIT
// Channel 0 of the PC's timer chip: its divisor as the mode and data ports set it, and the schedule of
// its interrupts on the host clock.
#pragma once

#include <cstdint>

#include "machine/dos/interrupts.h"

namespace dos {

class ProgrammableTimer {
 public:
  static constexpr int64_t kInputHz = kTimerClockHz;
  static constexpr uint32_t kBiosDivisor = 65536;
  static constexpr uint32_t kMinDivisor = 2;  // a count of 1 is not valid in the rate-generator mode

  // The BIOS rate, with periods counted from local midnight (host time 0), all delivered up to `now`.
  void reset(int64_t now);

  uint32_t divisor() const { return divisor_; }
  // Periods that have ended by `now` and have not been marked delivered.
  int64_t pending(int64_t now) const { return due(now) - delivered_; }
  void markDelivered(int64_t periods) { delivered_ += periods; }
  // Periods counted since the schedule's start (since midnight until the first reprogramming).
  int64_t delivered() const { return delivered_; }
  // Host time at which the first undelivered period ends.
  int64_t nextPeriodEnd() const { return periodEnd(delivered_ + 1); }
  // Host time at which the last delivered period ended.
  int64_t lastPeriodEnd() const { return periodEnd(delivered_); }

  // Port 43h: the mode byte. Only channel 0 is modelled; other channels and latch commands are ignored.
  void writeMode(uint8_t value);
  // Port 40h: a divisor byte. A complete new divisor restarts the schedule at `now`; periods that were
  // due and not yet delivered stay due.
  void writeData(uint8_t value, int64_t now);

 private:
  int64_t due(int64_t now) const;
  int64_t periodEnd(int64_t period) const;  // when period `period` (counted from 1) of the schedule ends
  void setDivisor(uint32_t divisor, int64_t now);

  int64_t base_ = 0;       // host time at which period 0 started
  int64_t delivered_ = 0;  // periods since base_ handed out
  uint32_t divisor_ = kBiosDivisor;
  uint8_t access_ = 3;     // 1 low byte only, 2 high byte only, 3 low then high
  bool highNext_ = false;  // in access mode 3: the next data byte is the high byte
  uint8_t low_ = 0;
};

}  // namespace dos
