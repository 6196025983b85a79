// SPDX-License-Identifier: MIT
// The scissor: drag out a region of the drawing area, copy it into the clipboard and save it.
#pragma once

#include <cstdint>

namespace paintbox {

// Largest image a cut may need, in bytes: the picture buffer's size limit less one.
constexpr int16_t kMaxCutSize = 32766;

void scissorTool();

}  // namespace paintbox
