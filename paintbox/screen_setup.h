// SPDX-License-Identifier: MIT
// Start-up of the paint program's screen: graphics mode, mouse check and the fixed screen parts.
#pragma once

namespace paintbox {

// Ends the program with status 0 and a message when no mouse driver answers.
void setUpScreen();

}  // namespace paintbox
