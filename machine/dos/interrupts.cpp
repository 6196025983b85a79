#include "machine/dos/interrupts.h"

#include "machine/dos/pc.h"

namespace dos {

InterruptHandler getvect(int number) {
  Pc& machine = pc();
  machine.enter(false);
  return machine.vector(number);
}

void setvect(int number, InterruptHandler handler) {
  Pc& machine = pc();
  machine.enter(false);
  machine.setVector(number, handler);
}

void disable() {
  Pc& machine = pc();
  machine.enter(false);
  machine.holdInterrupts(true);
}

void enable() {
  Pc& machine = pc();
  machine.holdInterrupts(false);
  // Delivers what came due while interrupts were held off.
  machine.enter(false);
}

void outportb(uint16_t port, uint8_t value) {
  Pc& machine = pc();
  machine.enter(false);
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
  // A wait for the retrace polls this port: polling outside the pulse finds nothing new.
  const VideoMemory& video = machine.video();
  bool before = video.inRetrace(machine.host().now());
  machine.enter(!before);
  bool in = video.inRetrace(machine.host().now());
  return in ? uint8_t(kInVerticalRetrace | kDisplayDisabled) : 0;
}

}  // namespace dos
