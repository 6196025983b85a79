// SPDX-License-Identifier: MIT
// SIGINT and SIGTERM as a request to end the program, checked by the host where it runs.
#pragma once

namespace machine::host {

// Installs the handlers. A second signal after the first ends the process the default way, so a
// program that stops calling the host can still be stopped.
void installQuitSignals();
bool quitSignalled();
// Has `wake` called, on a thread of its own, when the first quit signal comes: a host blocked while
// its program is idle wakes to take the request. Null stops the calls (the host is going away).
void wakeOnQuitSignal(void (*wake)());

}  // namespace machine::host
