/*
 * Turns arbitrary bytes into printable ASCII on one line, optionally quoted and cut to a length,
 * for use in messages.
 */
#include "machine/scenario/quoting.h"

#include <cstdio>

namespace replay {

std::string escaped(std::string_view text) {
  std::string out;
  // Unsigned, so bytes from 128 up pass the range test below and print as two hex digits.
  for (unsigned char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\a':
        out += "\\a";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (c < 32 || c >= 127) {
          // Backslash, x, two digits and the terminating null.
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02x", c);
          out += hex;
        } else {
          out += char(c);
        }
    }
  }
  return out;
}

std::string quoted(std::string_view text, std::size_t most) {
  if (text.size() <= most) return "\"" + escaped(text) + "\"";
  // The cut counts bytes before escaping, so the text shown can be longer than `most`; the total
  // is the uncut size.
  return "\"" + escaped(text.substr(0, most)) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace replay
