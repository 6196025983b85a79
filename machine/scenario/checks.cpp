// SPDX-License-Identifier: MIT
#include "machine/scenario/checks.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "machine/dos/file_access.h"
#include "machine/formats/png_image.h"
#include "machine/scenario/scenario_printer.h"

namespace machine::scenario {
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
  // firstX stays -1 when every pixel of the area matched, which is how callers tell.
  int firstX = -1, firstY = -1, firstColour = 0;
};

// Both corners belong to the area: (2, 3) to (4, 3) is three pixels. The screen and the corners
// are checked before any pixel is read, and `problem` is set when either check fails, with the
// counts left at their defaults.
AreaCount countColour(const Rectangle& area, int colour, const machine::host::Frame& f) {
  AreaCount out;
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) {
    out.problem = "no graphics screen (text mode)";
    return out;
  }
  // Two opposite corners are enough: each coordinate between them lies in a range whose ends are
  // both on the screen. The message names the first corner that is off it.
  for (auto [x, y] : {std::pair{area.x1, area.y1}, std::pair{area.x2, area.y2}}) {
    if (!inside(f, x, y)) {
      out.problem = "expected a point of the " + screenSize(f) + " screen, found (" + std::to_string(x) +
                    ", " + std::to_string(y) + ")";
      return out;
    }
  }
  for (int y = area.y1; y <= area.y2; ++y) {
    for (int x = area.x1; x <= area.x2; ++x) {
      // Rows are packed with no padding, so on a 320 pixel wide screen the point (5, 2) is at
      // offset 2 * 320 + 5 = 645.
      int c = f.pixels[size_t(y) * size_t(f.width) + size_t(x)];
      if (c == colour) {
        ++out.matching;
      } else if (out.firstX < 0) {
        // Only the first mismatch is kept, going along each row from the top, so the message names
        // the topmost one and the leftmost in its row.
        out.firstX = x, out.firstY = y, out.firstColour = c;
      }
    }
  }
  return out;
}

}  // namespace

std::string checkScreen(const ExpectPixels& a, const machine::host::Frame& f) {
  AreaCount n = countColour(a.area, a.colour, f);
  // One return serves two cases: `problem` holds the reason when the area could not be counted,
  // and is empty, meaning the check holds, when no pixel differed.
  if (!n.problem.empty() || n.firstX < 0) return n.problem;
  return "expected colour " + std::to_string(a.colour) + ", found colour " + std::to_string(n.firstColour) +
         " at (" + std::to_string(n.firstX) + ", " + std::to_string(n.firstY) + ")";
}

std::string checkScreen(const ExpectCount& a, const machine::host::Frame& f) {
  AreaCount n = countColour(a.area, a.colour, f);
  if (!n.problem.empty()) return n.problem;
  // Any comparison other than '<' and '>' is taken as equality.
  bool holds = a.comparison == '<'   ? n.matching < a.count
               : a.comparison == '>' ? n.matching > a.count
                                     : n.matching == a.count;
  if (holds) return "";
  // The sign is shown only for an inequality: "expected >5 pixels of colour 3, found 2", but
  // "expected 5 pixels of colour 3, found 2" for an exact count.
  std::string rel = a.comparison == '=' ? "" : std::string(1, a.comparison);
  return "expected " + rel + std::to_string(a.count) + " pixels of colour " + std::to_string(a.colour) +
         ", found " + std::to_string(n.matching);
}

std::string checkSeen(const ExpectSeen& a, const machine::host::Frame& f) {
  // A one-pixel area borrows the text mode and bounds checks. The page's own colour that it counts
  // is ignored, because the cursor may cover that pixel; seenColour below gives the one compared.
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
  // The last change is what the speaker is still doing. With no change logged it counts as off, so
  // expecting 0 Hz holds for a program that never made a sound.
  const unsigned hz = log.empty() ? 0 : log.back().hz;
  if (hz == a.hz) return "";
  auto sound = [](unsigned f) { return f == 0 ? std::string("the speaker off") : std::to_string(f) + " Hz"; };
  return "expected " + sound(a.hz) + ", found " + sound(hz);
}

std::string checkFile(const ExpectNoFile& a) {
  struct stat st {};
  // stat follows symbolic links, so a link to nothing counts as no file. A folder or a device
  // under the name does fail the check, and the message says it is not a regular file.
  if (::stat(a.name.c_str(), &st) != 0) return "";
  return "expected no file " + a.name + ", found one" + (S_ISREG(st.st_mode) ? "" : " (not a regular file)");
}

// Through the file layer's reader, so a FIFO or a device named here fails at once instead of
// waiting; only the leading bytes asked for are read.
std::string checkFile(const ExpectFile& a) {
  std::FILE* in = dos::openForReading(a.name.c_str());
  if (in == nullptr) {
    // errno must be read before any other call can change it. A missing file gets its own message,
    // apart from one that exists but cannot be opened.
    if (errno == ENOENT) return "expected a file " + a.name + ", found none";
    return "expected a file " + a.name + ", found one that cannot be read (" + dos::readFailure(errno, 0) +
           ")";
  }
  struct stat st {};
  // A size that cannot be had becomes -1 and is reported as the size found.
  const int64_t size = ::fstat(fileno(in), &st) == 0 ? int64_t(st.st_size) : -1;
  std::vector<uint8_t> data(a.leading.size());
  // The bytes are read only when the size already matches. With no leading bytes asked for, fread
  // is asked for 0 and returns 0, so the check rests on the size alone.
  const bool read = size == a.size && std::fread(data.data(), 1, data.size(), in) == data.size();
  std::fclose(in);
  if (size != a.size) {
    return "expected " + a.name + " of " + std::to_string(a.size) + " bytes, found " + std::to_string(size);
  }
  // The size matched here, so the read itself came up short; comparing the bytes now would compare
  // the zeros that `data` was filled with.
  if (!read) return "expected " + a.name + " of " + std::to_string(a.size) + " bytes, found fewer to read";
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

// Both texts from a little before where they first differ, each cut short: a program's output of
// megabytes still makes a one-line message that shows the difference.
std::string checkOutput(const ExpectOutput& a, const std::string& output) {
  if (output == a.text) return "";
  // The four-iterator mismatch stops at the end of the shorter text, so when one text begins with
  // the other, `differ` is the shorter length: "abc" against "abcd" gives 3.
  const size_t differ = size_t(
      std::mismatch(a.text.begin(), a.text.end(), output.begin(), output.end()).first - a.text.begin());
  // Up to 20 matching bytes are kept as context: a difference at byte 50 shows both texts from
  // byte 30, one at byte 12 from the start. `from` is never beyond the end of either text, which
  // substr requires.
  const size_t from = differ > 20 ? differ - 20 : 0;
  const std::string_view expected = std::string_view(a.text).substr(from),
                         found = std::string_view(output).substr(from);
  return "expected output " + quoted(expected) + ", found " + quoted(found) +
         (from > 0 ? " (from byte " + std::to_string(from) + ")" : "");
}

std::string writePgm(const machine::host::Frame& f, const std::string& path) {
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return "no graphics screen to dump (text mode)";
  // The header gives the size and a maximum of 255, so each pixel is one byte and the page can
  // follow as it is, without going through the palette.
  std::string bytes = "P5\n" + std::to_string(f.width) + " " + std::to_string(f.height) + "\n255\n";
  bytes.append(reinterpret_cast<const char*>(f.pixels), size_t(f.width) * size_t(f.height));
  return writeFile(path, bytes.data(), bytes.size());
}

std::vector<uint8_t> framePng(const machine::host::Frame& f) {
  std::vector<uint8_t> bytes;
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return bytes;
  std::vector<uint32_t> argb(size_t(f.width) * size_t(f.height));
  machine::host::composeFrame(f, argb.data());
  std::string error;
  // A failed encoding also returns no bytes, so callers have a single case to test for and never
  // see part of a PNG.
  if (!machine::host::png::encodeRgb(f.width, f.height, argb.data(), &bytes, &error)) bytes.clear();
  return bytes;
}

std::string writeFile(const std::string& path, const void* bytes, size_t size) {
  // saveFile returns 0 or an error number. ENXIO is reworded because the system's own text for it
  // would not tell the user that the path names something other than a regular file.
  const int failed = dos::saveFile(path.c_str(), bytes, size);
  if (failed == 0) return "";
  return "cannot write " + path + ": " + (failed == ENXIO ? "not a regular file" : std::strerror(failed));
}

}  // namespace machine::scenario
