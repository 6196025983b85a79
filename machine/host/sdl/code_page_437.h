// SPDX-License-Identifier: MIT
// Typed text to the characters of the PC's code page 437.
#pragma once

#include <cstdint>
#include <string>

namespace machine::host {

// The code page 437 number of a Unicode character, or -1 when the code page has none. Control
// characters (below 32, and 127) have none: they come as keys, not as text.
int codePage437(char32_t character);

// Decodes UTF-8 text and returns the code page 437 characters of it in order; characters the code
// page lacks and malformed bytes are left out.
std::string utf8ToCodePage437(const char* text);

}  // namespace machine::host
