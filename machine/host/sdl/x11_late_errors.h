// Keeps a late X error about an already destroyed window from ending the program.
#pragma once

namespace machine::host {

// On the X11 video driver: a wake-up that SDL 2.26 sends to a window destroyed a moment before
// (X_SendEvent, BadWindow) is ignored instead of ending the process through Xlib's default error
// handler with status 1; every other X error goes to the handler that was in place. Call before SDL's
// video starts (SDL puts back the handler it found when it ends, and the last errors come then).
// Does nothing where there is no libX11.
void tolerateLateWindowErrors();

}  // namespace machine::host
