// SPDX-License-Identifier: MIT
// Start-up of the editor: the 256-colour mode, the mouse check, the font and the file field; then
// the screen itself.
#pragma once

namespace cutedit {

// Ends the program with status 1 and a message when no mouse driver answers.
void setUpGraphics();
// The colour band, the buttons, the framed drawing area, the read-outs and the "File: " field.
void drawLayout();

}  // namespace cutedit
