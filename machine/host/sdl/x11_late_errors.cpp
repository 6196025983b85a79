// SPDX-License-Identifier: MIT
#include "machine/host/sdl/x11_late_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace machine::host {
namespace {

// SDL loads libX11 itself; the host loads the same library a moment earlier and sets the handler
// through it, so it needs no link to it.
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

XErrorHandler previous = nullptr;

int ignoreLateWindowErrors(Display* display, XErrorEvent* event) {
  if (event->error_code == BadWindow && event->request_code == X_SendEvent) return 0;
  return previous != nullptr ? previous(display, event) : 0;
}

}  // namespace

void tolerateLateWindowErrors() {
  static bool installed = false;
  if (installed) return;
  // Kept loaded for good: the handler must stay set after SDL unloads its own reference.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
  if (x11 == nullptr) return;
  auto set = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  if (set != nullptr) {
    previous = set(ignoreLateWindowErrors);
    installed = true;
  }
}

}  // namespace machine::host
