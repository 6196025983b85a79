// Internal to the graphics library: the palettes a graphics mode starts with.
#pragma once

#include "machine/graphics/video.h"

namespace bgi::detail {

// The 16 colours of the EGA/VGA modes (black, blue, green, ..., white).
const Rgb* palette16();
// The VGA's own 256-colour palette: the 16 colours, a grey ramp, three brightness groups of a
// 24-hue wheel at three saturations, and black.
const Rgb* palette256();

}  // namespace bgi::detail
