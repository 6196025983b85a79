// SPDX-License-Identifier: MIT
#include "cutedit/entry.h"

namespace cutedit {
namespace {

// The array is handed on without a length, so the closing nullptr marks its end; add new names
// before it.
const char* const kDataFiles[] = {"circle.icn",   "line.icn",    "square.icn", "paint.icn",
                                  "freehand.icn", "capture.icn", "fill.btn",   "exit.btn",
                                  "new.btn",      "getter.btn",  nullptr};

}  // namespace

// The values are matched to the fields by position, so their order has to follow the ProgramInfo
// declaration.
const machine::launch::ProgramInfo program = {
    "cutedit",
    "a 256-colour picture and cut-out editor on a 320x200 screen",
    "Capture writes the cut-out to NAME.cut and getter reads NAME.cut, in the current folder.",
    main,
    kDataFiles,
    "cutedit-icon.png",
};

}  // namespace cutedit
