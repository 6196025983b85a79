// SPDX-License-Identifier: MIT
// Ends the SDL host with an X error on its way: a window of the host's display is destroyed, an
// event is sent to it (the server answers BadWindow to X_SendEvent, as to SDL's wake-up of a window
// just gone), and the host shuts down before the answer is read, so that SDL's closing of the display
// is what reads it. The process must end with status 0 and Xlib's report of the error must not appear.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "machine/host/sdl/sdl_host.h"

int main() {
  {
    machine::host::SdlHost host("late_x_error", {});
    std::string error;
    if (!host.start(&error)) {
      std::fprintf(stderr, "late_x_error: %s\n", error.c_str());
      return 2;
    }
    SDL_Window* window = SDL_CreateWindow("late_x_error", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
      std::fprintf(stderr, "late_x_error: no X11 window\n");
      return 2;
    }
    Display* display = info.info.x11.display;
    const Window gone = info.info.x11.window;
    SDL_DestroyWindow(window);
    XSync(display, False);
    XEvent event{};
    event.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &event);
    XFlush(display);
  }  // the host's SDL_Quit closes the display
  std::puts("ended");
  return 0;
}
