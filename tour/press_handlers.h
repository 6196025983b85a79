// SPDX-License-Identifier: MIT
// What a left press on the column of controls does.
#pragma once

#include "uikit/platform/sound_queue.h"

namespace tour {

enum class ButtonPress { None, Command, Quit };

// Handles a press on a command button; None when the pointer is on none of them.
ButtonPress handleButtonPress(uikit::SoundQueue& sound);
void handleCheckBoxPress(uikit::SoundQueue& sound);

}  // namespace tour
