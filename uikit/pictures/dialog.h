// SPDX-License-Identifier: MIT
/// \file
/// A modal yes/no box, 200 by 60 pixels, with a message and the buttons "  OK  " and "CANCEL". It is
/// answered with the mouse or with Enter / Esc, and puts back the screen it covered.
#pragma once

#include <cstdint>

#include "uikit/controls/button.h"
#include "uikit/controls/graphic_object.h"
#include "uikit/controls/panel.h"

namespace uikit {

/// A modal OK / CANCEL box answered with the mouse, Enter or Esc.
class Dialog : public GraphicObject {
 public:
  static constexpr int kMessageSize = 90;    ///< bytes of the message, NUL included
  static constexpr int16_t kUnanswered = 2;  ///< the result while the dialog runs

  Dialog();
  ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  void init(int16_t x, int16_t y, const char* message);  ///< draws nothing
  int16_t run();                                         ///< 1 for OK, 0 for CANCEL

  Button okButton;      ///< "  OK  " at (x + 20, y + 30)
  Button cancelButton;  ///< "CANCEL" at (x + 120, y + 30)
  Panel frame;          ///< the sunken box, 200 by 60

 private:
  char message[kMessageSize] = {};
  uint8_t* savedBackground = nullptr;
  int16_t result = kUnanswered;
};

}  // namespace uikit
