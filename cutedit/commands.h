// SPDX-License-Identifier: MIT
// The commands of the picture buttons "new", "fill" and "getter"; "exit" is the main loop's own.
#pragma once

namespace cutedit {

void newCommand();     // clears the drawing area
void fillCommand();    // the next of the twelve fill styles
void getterCommand();  // asks for a name and draws that ".cut" file on the cleared area

}  // namespace cutedit
