// SPDX-License-Identifier: MIT
// The press test of the buttons and colour cells: 0 at once when the left button is not down;
// otherwise waits until it is released and gives 1 when the pointer was over the control at the
// press, else 0.
#pragma once

#include <cstdint>

#include "uikit/platform/mouse.h"

namespace uikit {

template <typename Control>
int16_t pressTest(Control& control) {
  if (!mouse.leftPressed()) return 0;
  const int16_t over = control.isPointerOver();
  while (mouse.leftPressed()) {
  }
  return over;
}

}  // namespace uikit
