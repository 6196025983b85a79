#include "machine/scenario/checks.h"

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

// The pixels of `area` that have `colour`, and the first one that has not; an empty `problem` when
// the area lies on the screen.
struct AreaCount {
  std::string problem;
  int64_t matching = 0;
  int firstX = -1, firstY = -1, firstColour = 0;
};

AreaCount countColour(const Rectangle& area, int colour, const machine::host::Frame& f) {
  AreaCount out;
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) {
    out.problem = "no graphics screen (text mode)";
    return out;
  }
  for (auto [x, y] : {std::pair{area.x1, area.y1}, std::pair{area.x2, area.y2}}) {
    if (!inside(f, x, y)) {
      out.problem = "expected a point of the " + screenSize(f) + " screen, found (" + std::to_string(x) +
                    ", " + std::to_string(y) + ")";
      return out;
    }
  }
  for (int y = area.y1; y <= area.y2; ++y) {
    for (int x = area.x1; x <= area.x2; ++x) {
      int c = f.pixels[size_t(y) * size_t(f.width) + size_t(x)];
      if (c == colour) {
        ++out.matching;
      } else if (out.firstX < 0) {
        out.firstX = x, out.firstY = y, out.firstColour = c;
      }
    }
  }
  return out;
}

}  // namespace

std::string escaped(const std::string& text) {
  std::string out;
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

std::string checkScreen(const ExpectPixels& a, const machine::host::Frame& f) {
  AreaCount n = countColour(a.area, a.colour, f);
  if (!n.problem.empty() || n.firstX < 0) return n.problem;
  return "expected colour " + std::to_string(a.colour) + ", found colour " + std::to_string(n.firstColour) +
         " at (" + std::to_string(n.firstX) + ", " + std::to_string(n.firstY) + ")";
}

std::string checkScreen(const ExpectCount& a, const machine::host::Frame& f) {
  AreaCount n = countColour(a.area, a.colour, f);
  if (!n.problem.empty()) return n.problem;
  bool holds = a.comparison == '<'   ? n.matching < a.count
               : a.comparison == '>' ? n.matching > a.count
                                     : n.matching == a.count;
  if (holds) return "";
  std::string rel = a.comparison == '=' ? "" : std::string(1, a.comparison);
  return "expected " + rel + std::to_string(a.count) + " pixels of colour " + std::to_string(a.colour) +
         ", found " + std::to_string(n.matching);
}

std::string checkSeen(const ExpectSeen& a, const machine::host::Frame& f) {
  AreaCount n = countColour({a.x, a.y, a.x, a.y}, a.colour, f);
  if (!n.problem.empty()) return n.problem;
  const int seen = machine::host::seenColour(f, a.x, a.y);
  if (seen == a.colour) return "";
  return "expected colour " + std::to_string(a.colour) + " seen, found colour " + std::to_string(seen) +
         (f.cursor.visible ? "" : " (the cursor is hidden)");
}

// The driver's own state, so a program back in text mode can be checked for the cursor it left shown.
std::string checkCursor(const ExpectCursorShown& a, const machine::host::Frame& f) {
  if (f.cursor.shownByDriver == a.shown) return "";
  return a.shown ? "expected the cursor shown, found it hidden"
                 : "expected the cursor hidden, found it shown";
}

std::string checkCursor(const ExpectCursorAt& a, const machine::host::Frame& f) {
  if (f.cursor.x == a.x && f.cursor.y == a.y) return "";
  return "expected the cursor at (" + std::to_string(a.x) + ", " + std::to_string(a.y) + "), found (" +
         std::to_string(f.cursor.x) + ", " + std::to_string(f.cursor.y) + ")";
}

std::string checkSound(const ExpectSound& a,
                       const std::vector<machine::host::ScriptedHost::SpeakerChange>& log) {
  const unsigned hz = log.empty() ? 0 : log.back().hz;
  if (hz == a.hz) return "";
  auto sound = [](unsigned f) { return f == 0 ? std::string("the speaker off") : std::to_string(f) + " Hz"; };
  return "expected " + sound(a.hz) + ", found " + sound(hz);
}

std::string checkFile(const ExpectNoFile& a) {
  std::ifstream in(a.name, std::ios::binary);
  return in ? "expected no file " + a.name + ", found one" : "";
}

std::string checkFile(const ExpectFile& a) {
  std::ifstream in(a.name, std::ios::binary);
  if (!in) return "expected a file " + a.name + ", found none";
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (int64_t(data.size()) != a.size) {
    return "expected " + a.name + " of " + std::to_string(a.size) + " bytes, found " +
           std::to_string(data.size());
  }
  for (size_t i = 0; i < a.leading.size(); ++i) {
    if (data[i] != a.leading[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "expected byte %zu of %s to be %02x, found %02x", i, a.name.c_str(),
                    a.leading[i], data[i]);
      return text;
    }
  }
  return "";
}

std::string checkOutput(const ExpectOutput& a, const std::string& output) {
  if (output == a.text) return "";
  return "expected output \"" + escaped(a.text) + "\", found \"" + escaped(output) + "\"";
}

std::string writePgm(const machine::host::Frame& f, const std::string& path) {
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return "no graphics screen to dump (text mode)";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P5\n" << f.width << ' ' << f.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(f.pixels), std::streamsize(size_t(f.width) * size_t(f.height)));
  out.close();
  if (!out) return "cannot write " + path;
  return "";
}

}  // namespace replay
