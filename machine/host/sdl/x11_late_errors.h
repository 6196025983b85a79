// Keeps a late X error about an already destroyed window from ending the program.
#pragma once

namespace machine::host {

// On the X11 video driver: a wake-up that SDL 2.26 sends to a window destroyed a moment before
// (X_SendEvent, BadWindow) is ignored instead of ending the process through Xlib's default error
// handler with status 1; every other X error goes to the handler that was in place. Call once, after
// the video driver started. Does nothing where libX11 is not loaded.
void tolerateLateWindowErrors();

}  // namespace machine::host
