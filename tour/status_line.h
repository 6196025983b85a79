// SPDX-License-Identifier: MIT
// The sunken line along the bottom that says what the last action did.
#pragma once

namespace tour {

void drawStatusLine();
// Shows the text (kept, so it can be shown again); nothing is drawn while the window covers the line.
void showStatus(const char* text);
// Shows the kept text again, after the window has moved off the line.
void refreshStatus();

}  // namespace tour
