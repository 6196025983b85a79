// SPDX-License-Identifier: MIT
// The tour's window, "Notes": opened at start, dragged by its title bar, resized from its lower
// right corner, closed with its close box, and its saved background sent to Notes.w on request.
#pragma once

#include <cstdint>

namespace tour {

void openNotes();
bool notesOpen();
// True when the open window overlaps the rectangle (corners inclusive): what lies under it is not
// drawn while it is there, so that nothing is painted over the window.
bool notesCover(int16_t left, int16_t top, int16_t right, int16_t bottom);
// For a left press: when the pointer is on the open window, does what the press there means (close,
// drag, resize, or nothing on the body), waits for the release and returns true.
bool handleNotesPress();
// Moves the area under the window out to its ".w" file; says on the status line what happened.
void saveNotesBackground();

}  // namespace tour
