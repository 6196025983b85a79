// Text from a scenario or a program, made safe to show in a one-line message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace replay {

// Text with control characters and bytes outside printable ASCII written as C escapes (\n, \x01).
std::string escaped(std::string_view text);

// `text` in double quotes, escaped, and cut after `most` bytes: a cut text ends `"... (N bytes)`, so
// a word of megabytes or of binary junk still makes a short line.
std::string quoted(std::string_view text, std::size_t most = 60);

}  // namespace replay
