// SPDX-License-Identifier: MIT
// Keeps a late X error about an already destroyed window from ending the program.
#pragma once

namespace machine::host {

// On the X11 video driver: a wake-up that SDL 2.26 sends to a window destroyed a moment before
// (X_SendEvent, BadWindow) is ignored instead of ending the process through Xlib's default error
// handler with status 1; every other X error goes to the handler that was in place. Call before the
// video driver starts: SDL keeps the handler it finds and puts it back when it shuts down, before it
// closes the display, which is when such an error is often read. Does nothing where there is no
// libX11.
void tolerateLateWindowErrors();

}  // namespace machine::host
