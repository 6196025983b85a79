// SPDX-License-Identifier: MIT
#include "machine/dos/programmable_timer.h"

namespace dos {
namespace {

// Converts host microseconds into timer periods counted from base_: due gives the periods ended,
// periodEnd inverts it, and delivered_ tells how many were handed out. Bytes written to the ports
// build a divisor, and setDivisor restarts the schedule with it.
constexpr int64_t kMicros = 1000000;

}  // namespace

void ProgrammableTimer::reset(int64_t now) {
  base_ = 0;
  divisor_ = kBiosDivisor;
  access_ = 3;
  highNext_ = false;
  low_ = 0;
  // Periods already past count as delivered, so pending(now) starts at 0.
  delivered_ = due(now);
}

int64_t ProgrammableTimer::due(int64_t now) const {
  __int128 elapsed = now - base_;
  if (elapsed < 0) return 0;
  return int64_t(elapsed * kInputHz / (__int128(divisor_) * kMicros));
}

int64_t ProgrammableTimer::periodEnd(int64_t period) const {
  // The first time t with due(t) >= period: ceil(period * divisor / input clock).
  __int128 num = __int128(period) * divisor_ * kMicros;
  if (num <= 0) return base_;
  return base_ + int64_t((num + kInputHz - 1) / kInputHz);
}

void ProgrammableTimer::writeMode(uint8_t value) {
  if ((value >> 6) != 0) return;
  uint8_t access = (value >> 4) & 3;
  if (access == 0) return;
  access_ = access;
  // A half-written divisor is dropped: the next data byte is a low byte again.
  highNext_ = false;
}

void ProgrammableTimer::writeData(uint8_t value, int64_t now) {
  switch (access_) {
    case 1:
      setDivisor(value, now);
      break;
    case 2:
      setDivisor(uint32_t(value) << 8, now);
      break;
    default:
      if (!highNext_) {
        low_ = value;
        highNext_ = true;
      } else {
        highNext_ = false;
        setDivisor(low_ | (uint32_t(value) << 8), now);
      }
  }
}

void ProgrammableTimer::setDivisor(uint32_t divisor, int64_t now) {
  // A count of 0 stands for 65536, which 16 bits cannot hold.
  if (divisor == 0) divisor = kBiosDivisor;
  if (divisor < kMinDivisor) divisor = kMinDivisor;
  // Read before divisor_ and base_ change, since due depends on both.
  int64_t carried = pending(now);
  if (carried < 0) carried = 0;
  divisor_ = divisor;
  base_ = now;
  // With 3 periods owed, delivered_ becomes -3 and pending(now) is 0 - (-3) = 3.
  delivered_ = -carried;
}

}  // namespace dos
