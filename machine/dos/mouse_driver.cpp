#include "machine/dos/mouse_driver.h"

#include "machine/dos/pc.h"

namespace dos {

void int33(MouseRegisters& regs) {
  Pc& machine = pc();
  uint16_t function = regs.ax;
  MouseDriverState& mouse = machine.mouse();
  bool idle = false;
  if (function == 3) {
    // A poll that would answer what the previous one did finds nothing new.
    idle = Pc::MousePoll{true, mouse.buttons(), mouse.x(), mouse.y()} == machine.lastMousePoll();
  }
  machine.enter(idle);
  if (!machine.mouseDriverPresent()) {
    // No driver behind the vector: a reset reports none, everything else does nothing.
    if (function == 0) regs.ax = 0;
    return;
  }
  mouse.call(regs, machine.mouseScreen());
  if (function == 3) {
    machine.lastMousePoll() = {true, mouse.buttons(), mouse.x(), mouse.y()};
    machine.countButtonRead();
  }
}

}  // namespace dos
