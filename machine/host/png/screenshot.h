// Screenshots: what the program shows, saved as an indexed PNG under a name no file has yet.
#pragma once

#include <ctime>
#include <string>

#include "machine/formats/png_image.h"
#include "machine/host/host.h"

namespace machine::host::png {

// The visible page through the palette of the frame, without the mouse cursor: 16 palette entries
// in the 16-colour modes, 256 in the 256-colour mode. Empty (width 0) in text mode.
IndexedImage frameImage(const Frame& frame);

struct SavedScreenshot {
  bool ok = false;
  std::string name;   // the file name within the folder (also on failure: the name it would have had)
  std::string error;  // why it failed
};

// Saves frameImage(frame) in `folder` as PROGRAM-YYYYMMDD-HHMMSS.png for the local time `when`, or
// with -2, -3, ... added when that name is taken. An existing file is never replaced; a failed save
// leaves no file behind.
SavedScreenshot saveScreenshot(const Frame& frame, const std::string& folder, const std::string& program,
                               const std::tm& when);

}  // namespace machine::host::png
