// SPDX-License-Identifier: MIT
#include "tour/entry.h"

namespace tour {
namespace {

// Describes the tour to the launcher: main.cpp hands this record to launchProgram, and a null
// pointer ends the data file list.
const char* const kDataFiles[] = {"wheel.icn", nullptr};

}  // namespace

const machine::launch::ProgramInfo program = {
    "tour",
    "a tour of the uikit toolkit: one of each of its pieces on one screen",
    "\"Save bg\" writes Notes.w in the current folder; closing the window reads it back.",
    main,
    kDataFiles,
    "tour-icon.png",
};

}  // namespace tour
