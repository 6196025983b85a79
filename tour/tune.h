// SPDX-License-Identifier: MIT
// A short tune for the sound queue.
#pragma once

#include "uikit/platform/sound_queue.h"

namespace tour {

// Queues the tune after the tone sounding now; whatever else was still queued is dropped.
void playTune(uikit::SoundQueue& sound);

}  // namespace tour
