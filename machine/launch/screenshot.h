// SPDX-License-Identifier: MIT
// Screenshots: what the program shows, saved as an indexed PNG under a name no file has yet.
#pragma once

#include <ctime>
#include <string>

#include "machine/formats/png_image.h"
#include "machine/host/host.h"
#include "machine/host/sdl/window_options.h"

namespace machine::launch {

// The visible page through the palette of the frame, without the mouse cursor: 16 palette entries
// in the 16-colour modes, 256 in the 256-colour mode. Empty (width 0) in text mode.
host::png::IndexedImage frameImage(const host::Frame& frame);

// Claims a name no file in `folder` has yet, by creating it empty: PROGRAM-YYYYMMDD-HHMMSS.EXTENSION
// for the local time `when`, or with -2, -3, ... added when that name is taken. False, with the
// reason, when none can be made; `result->name` is the name tried either way.
bool claimFreshName(const std::string& folder, const std::string& program, const std::tm& when,
                    const char* extension, host::SavedScreenshot* result);

// Saves frameImage(frame) in `folder` as PROGRAM-YYYYMMDD-HHMMSS.png for the local time `when`, or
// with -2, -3, ... added when that name is taken. An existing file is never replaced; a failed save
// leaves no file behind.
host::SavedScreenshot saveScreenshot(const host::Frame& frame, const std::string& folder,
                                     const std::string& program, const std::tm& when);

}  // namespace machine::launch
