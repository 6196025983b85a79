// SPDX-License-Identifier: MIT
// The scenario's expectations and screen dumps. Each check returns an empty string when it holds,
// otherwise what was expected and what was found.
#pragma once

#include <string>
#include <vector>

#include "machine/host/host.h"
#include "machine/scenario/scenario.h"

namespace machine::scenario {

// expect pixel, pixels and count, on the visible page's colour numbers.
std::string checkScreen(const ExpectPixels& expectation, const machine::host::Frame& frame);
std::string checkScreen(const ExpectCount& expectation, const machine::host::Frame& frame);
// expect seen and expect cursor, on what the user sees: the page with the cursor over it.
std::string checkSeen(const ExpectSeen& expectation, const machine::host::Frame& frame);
std::string checkCursor(const ExpectCursorShown& expectation, const machine::host::Frame& frame);
std::string checkCursor(const ExpectCursorAt& expectation, const machine::host::Frame& frame);
// expect sound, against the speaker's last change.
std::string checkSound(const ExpectSound& expectation,
                       const std::vector<machine::host::ScriptedHost::SpeakerChange>& log);
// expect file and nofile, in the current folder.
std::string checkFile(const ExpectFile& expectation);
std::string checkFile(const ExpectNoFile& expectation);
// expect output, against everything the program has written.
std::string checkOutput(const ExpectOutput& expectation, const std::string& output);

// The visible page as binary PGM, one byte per pixel holding its colour number.
std::string writePgm(const machine::host::Frame& frame, const std::string& path);
// What the user sees (the page through its palette, the cursor over it) as an RGB PNG file's bytes;
// empty in text mode.
std::vector<uint8_t> framePng(const machine::host::Frame& frame);
// Saves `size` bytes as `path` the way the programs save; an empty string when it did, else why not.
std::string writeFile(const std::string& path, const void* bytes, size_t size);

}  // namespace machine::scenario
