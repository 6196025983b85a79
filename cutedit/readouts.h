// SPDX-License-Identifier: MIT
// The read-outs at the right end of the colour band: the hover, draw and fill colour boxes and the
// hover and draw colour numbers.
#pragma once

#include <cstdint>

namespace cutedit {

// The boxes leave the mouse cursor alone: the caller hides it where needed.
void showHoverColor(int16_t c);
void showDrawColor(int16_t c);
void showFillColor(int16_t c);  // in the current fill pattern

// The numbers hide the cursor only when the pointer is near them.
void showDrawNumber(int16_t c);
void showHoverNumber(int16_t c);

}  // namespace cutedit
