// The scenario's expectations and screen dumps. Each check returns an empty string when it holds,
// otherwise what was expected and what was found.
#pragma once

#include <string>
#include <vector>

#include "machine/host/host.h"
#include "machine/scenario/scenario.h"

namespace replay {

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

// Text with control characters written as C escapes, for messages.
std::string escaped(const std::string& text);

}  // namespace replay
