// SPDX-License-Identifier: MIT
#include "paintbox/entry.h"

namespace paintbox {
namespace {

// Describes the program to the launcher: its name, help texts, entry function and data files. The
// icon files are the names in the tool button table plus ".icn", and nullptr ends the list.
const char* const kDataFiles[] = {"painter.icn", "spray.icn",    "liner.icn", "draw.icn",
                                  "ellipse.icn", "fellipse.icn", "box.icn",   "fbox.icn",
                                  "erase.icn",   "scissor.icn",  nullptr};

}  // namespace

const machine::launch::ProgramInfo program = {
    "paintbox",
    "a 16-colour paint program on a 640x480 screen",
    "The scissor's cuts, saved under the name typed at \"Save: \", and the pictures Main/Load reads are\n"
    "  files in the current folder.",
    main,
    kDataFiles,
    "paintbox-icon.png",
};

}  // namespace paintbox
