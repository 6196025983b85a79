// SPDX-License-Identifier: MIT
#include "machine/dos/mouse_driver.h"

#include "machine/dos/pc.h"

namespace dos {
namespace {

// Buttons and position of a function 3 answer in one word.
uint64_t statusAnswer(const MouseDriverState& mouse) {
  return uint64_t(mouse.buttons()) << 32 | uint64_t(uint16_t(mouse.x())) << 16 | uint16_t(mouse.y());
}

}  // namespace

void int33(MouseRegisters& regs) {
  Pc& machine = pc();
  uint16_t function = regs.ax;
  MouseDriverState& mouse = machine.mouse();
  // A position poll that would answer what the previous one did finds nothing new.
  constexpr PollRecord::Source kStatus = PollRecord::Source::mouseStatus;
  bool idle = function == kMouseGetPosition && machine.polls().repeats(kStatus, 0, statusAnswer(mouse));
  machine.enter(idle);
  if (!machine.mouseDriverPresent()) {
    // No driver behind the vector: a reset reports none, everything else does nothing.
    if (function == kMouseReset) regs.ax = 0;
    return;
  }
  mouse.call(regs, machine.mouseScreen());
  if (function == kMouseGetPosition) {
    machine.polls().remember(kStatus, 0, statusAnswer(mouse));
    machine.countButtonRead();
  }
}

}  // namespace dos
