// What a left press on the column of controls does.
#pragma once

#include "uikit/platform/sound_queue.h"

namespace tour {

// Returns false when the press chose Quit.
bool handleButtonPress(uikit::SoundQueue& sound);
void handleCheckBoxPress(uikit::SoundQueue& sound);

}  // namespace tour
