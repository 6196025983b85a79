// SPDX-License-Identifier: MIT
// Typed steps written as lines of the scenario language, the way the parser reads them back: what
// a recording writes goes through here, so that a recording always replays as it was recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "machine/scenario/scenario.h"

namespace machine::scenario {

// The command that gives `step`. A press, release, hold or free names one button or one flag (or
// both Shift keys); a glide step prints as a glide of its whole number of steps; paths and file
// names hold no blanks. Output text is escaped so that it reads back byte for byte.
std::string printStep(const Input& step);
std::string printStep(const Check& step);
// `at MS COMMAND`: the command placed `time` µs after the start.
std::string printAt(int64_t time, const std::string& command);
// `clock HH:MM:SS.UUUUUU YYYY-MM-DD+HH:MM` for a start `timeOfDay` µs after midnight on the day
// whose midnight is the epoch second `midnightEpoch`. The date is written with the offset from UTC
// nearest to `preferredOffset` (seconds east of UTC, the local one when the day is the local one).
std::string printClock(int64_t timeOfDay, int64_t midnightEpoch, int64_t preferredOffset);

// Text in the language's escapes (\n, \t, \xHH ... for control characters and bytes beyond ASCII), as
// `expect output` reads it and messages quote it; a blank that ends it too, as editors drop those.
std::string escaped(std::string_view text);
// `text` escaped, in double quotes, and cut after `most` bytes: a cut text ends `"... (N bytes)`, so
// a word of megabytes or of binary junk still makes a short message.
std::string quoted(std::string_view text, std::size_t most = 60);

}  // namespace machine::scenario
