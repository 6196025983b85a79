// SPDX-License-Identifier: MIT
#include "machine/dos/keyboard.h"

#include "machine/dos/pc.h"

namespace dos {

// Both calls let the machine run first, reporting themselves idle when no key waits, so host input
// can arrive before they answer.
int kbhit() {
  Pc& machine = pc();
  machine.enter(!machine.keyboard().available());
  return machine.keyboard().available() ? 1 : 0;
}

int getch() {
  Pc& machine = pc();
  machine.enter(!machine.keyboard().available());
  while (!machine.keyboard().available()) machine.enter(true);
  return machine.keyboard().read();
}

}  // namespace dos
