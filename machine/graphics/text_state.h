// Internal to the graphics library: the text settings live beside the text routines; initgraph
// resets them through this.
#pragma once

namespace bgi::detail {

// DEFAULT_FONT, HORIZ_DIR, size 1, LEFT_TEXT and TOP_TEXT. Registered fonts stay registered.
void resetTextState();

}  // namespace bgi::detail
