// SPDX-License-Identifier: MIT
// The drawing tools, each run from the left press in the drawing area until the release.
#pragma once

#include <cstdint>

namespace paintbox {

// Runs the tool with that number; any other number does nothing.
void runTool(int16_t tool, int16_t foreground, int16_t background, int16_t pattern);

void painterTool(int16_t foreground, int16_t background, int16_t pattern);
void sprayTool(int16_t foreground);
void linerTool(int16_t foreground);
void drawTool(int16_t foreground);
void ellipseTool(int16_t foreground);
void fellipseTool(int16_t foreground, int16_t background, int16_t pattern);
void boxTool(int16_t foreground);
void fboxTool(int16_t foreground, int16_t background, int16_t pattern);
void eraseTool(int16_t background, int16_t pattern);

}  // namespace paintbox
