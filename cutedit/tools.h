// SPDX-License-Identifier: MIT
// The six drawing tools. Each starts with the left button down in the drawing area, with the
// area's viewport set, reads the pointer in area coordinates and runs until the button is released.
#pragma once

namespace cutedit {

void freehandTool();  // connected lines in the draw colour
void lineTool();      // one straight line, dragged out as a band
void circleTool();    // a filled ellipse around the press point
void squareTool();    // a filled box
void paintTool();     // discs of radius 5 under the pointer
void captureTool();   // a rectangle of the drawing into a ".cut" file

}  // namespace cutedit
