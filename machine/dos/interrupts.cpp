// SPDX-License-Identifier: MIT
#include "machine/dos/interrupts.h"

#include <algorithm>

#include "machine/dos/pc.h"

namespace dos {
namespace {

// Longest a read of the input status port outside the retrace lets time pass.
constexpr int64_t kStatusPollSlice = 1000;  // µs

}  // namespace

InterruptHandler getvect(int number) {
  Pc& machine = pc();
  machine.enter(false, Pc::Ending::deferred);
  return machine.vector(number);
}

void setvect(int number, InterruptHandler handler) {
  Pc& machine = pc();
  machine.enter(false, Pc::Ending::deferred);
  machine.setVector(number, handler);
}

void disable() {
  Pc& machine = pc();
  machine.enter(false, Pc::Ending::deferred);
  machine.holdInterrupts(true);
}

void enable() {
  Pc& machine = pc();
  machine.holdInterrupts(false);
  // Delivers what came due while interrupts were held off.
  machine.enter(false, Pc::Ending::deferred);
}

void outportb(uint16_t port, uint8_t value) {
  Pc& machine = pc();
  machine.enter(false, Pc::Ending::deferred);
  switch (port) {
    case kTimerMode:
      machine.timer().writeMode(value);
      break;
    case kTimerChannel0:
      machine.timer().writeData(value, machine.host().now());
      break;
    case kPicCommand:  // end of interrupt: delivery needs no acknowledgement here
    default:
      break;
  }
}

uint8_t inportb(uint16_t port) {
  Pc& machine = pc();
  if (port != kInputStatus) {
    machine.enter(false);
    return 0xFF;
  }
  // Polling this port outside the pulse is a wait: the answer holds until the retrace begins, so
  // time passes through the PC's sleep path (a slice at a time), where timer interrupts keep their
  // schedule.
  machine.enter(false);
  const VideoMemory& video = machine.video();
  int64_t now = machine.host().now();
  bool in = video.inRetrace(now);
  if (!in) machine.sleepUntil(std::min(video.nextRetrace(now), now + kStatusPollSlice));
  return in ? uint8_t(kInVerticalRetrace | kDisplayDisabled) : 0;
}

}  // namespace dos
