// SPDX-License-Identifier: MIT
// The palettes the VGA BIOS loads when it enters a mode.
#pragma once

#include "machine/dos/video_memory.h"

namespace dos {

// The 16 colours of the EGA/VGA modes (black, blue, green, ..., white).
const Rgb* palette16();
// The VGA's own 256-colour palette: the 16 colours, a grey ramp, three brightness groups of a
// 24-hue wheel at three saturations, and black.
const Rgb* palette256();

}  // namespace dos
