/*
 * Compares what a program under replay has produced with what the scenario expects: the screen, a
 * file on disk, the text it printed. The checks return a message, or an empty string for success,
 * and keep nothing between calls. writePgm() follows the same convention but saves the screen to a
 * file instead of judging it.
 */
#include "tools/replay/checks.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace replay {
namespace {

std::string screenSize(const machine::host::Frame& f) {
  return std::to_string(f.width) + "x" + std::to_string(f.height);
}

bool inside(const machine::host::Frame& f, int x, int y) {
  return x >= 0 && y >= 0 && x < f.width && y < f.height;
}

}  // namespace

std::string escaped(const std::string& text) {
  std::string out;
  // Unsigned, so that a byte such as 0xe9 is printed as \xe9 and not sign-extended by %02x.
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
          // Backslash, x, two digits and the closing zero.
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

std::string checkScreen(const Action& a, const machine::host::Frame& f) {
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return "no graphics screen (text mode)";
  // A single pixel has no second corner: reusing the first makes it a 1x1 rectangle for the loops
  // below.
  int x2 = a.kind == Action::ExpectPixel ? a.x1 : a.x2, y2 = a.kind == Action::ExpectPixel ? a.y1 : a.y2;
  // With both corners on the screen, the points between are too, so the loops index without a
  // test.
  for (auto [x, y] : {std::pair{a.x1, a.y1}, std::pair{x2, y2}}) {
    if (!inside(f, x, y)) {
      return "expected a point of the " + screenSize(f) + " screen, found (" + std::to_string(x) + ", " +
             std::to_string(y) + ")";
    }
  }

  int64_t matching = 0;
  // -1 means no mismatch so far. The scan runs row by row, so the one kept is the leftmost in the
  // topmost row that has any.
  int firstX = -1, firstY = -1, firstColour = 0;
  for (int y = a.y1; y <= y2; ++y) {
    for (int x = a.x1; x <= x2; ++x) {
      int c = f.pixels[size_t(y) * size_t(f.width) + size_t(x)];
      if (c == a.colour) {
        ++matching;
      } else if (firstX < 0) {
        firstX = x, firstY = y, firstColour = c;
      }
    }
  }
  const std::string wanted = "colour " + std::to_string(a.colour);
  if (a.kind == Action::ExpectCount) {
    // A comparison other than < and > means equal.
    bool holds = a.comparison == '<'   ? matching < a.count
                 : a.comparison == '>' ? matching > a.count
                                       : matching == a.count;
    if (holds) return "";
    std::string rel = a.comparison == '=' ? "" : std::string(1, a.comparison);
    return "expected " + rel + std::to_string(a.count) + " pixels of " + wanted + ", found " +
           std::to_string(matching);
  }
  if (firstX < 0) return "";
  return "expected " + wanted + ", found colour " + std::to_string(firstColour) + " at (" +
         std::to_string(firstX) + ", " + std::to_string(firstY) + ")";
}

std::string checkFile(const Action& a) {
  std::ifstream in(a.text, std::ios::binary);
  if (a.kind == Action::ExpectNoFile) return in ? "expected no file " + a.text + ", found one" : "";
  if (!in) return "expected a file " + a.text + ", found none";
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The size is settled before the contents. a.bytes holds just the leading bytes and must not be
  // longer than a.count, as it sets how far data is indexed.
  if (int64_t(data.size()) != a.count) {
    return "expected " + a.text + " of " + std::to_string(a.count) + " bytes, found " +
           std::to_string(data.size());
  }
  for (size_t i = 0; i < a.bytes.size(); ++i) {
    if (data[i] != a.bytes[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "expected byte %zu of %s to be %02x, found %02x", i, a.text.c_str(),
                    a.bytes[i], data[i]);
      return text;
    }
  }
  return "";
}

std::string checkOutput(const Action& a, const std::string& output) {
  if (output == a.text) return "";
  return "expected output \"" + escaped(a.text) + "\", found \"" + escaped(output) + "\"";
}

std::string writePgm(const machine::host::Frame& f, const std::string& path) {
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return "no graphics screen to dump (text mode)";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P5\n" << f.width << ' ' << f.height << "\n255\n";
  // Colour numbers go out as grey levels without the palette: colour 14 becomes grey 14.
  out.write(reinterpret_cast<const char*>(f.pixels), std::streamsize(size_t(f.width) * size_t(f.height)));
  // Closed before the test so that a failed flush shows in the stream's state.
  out.close();
  if (!out) return "cannot write " + path;
  return "";
}

}  // namespace replay
