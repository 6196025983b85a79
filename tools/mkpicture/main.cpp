// SPDX-License-Identifier: MIT
// mkpicture SOURCE OUTPUT: turns a readable picture source into an icon or button picture file.
//
// Source format (text, one directive or pixel row per line):
//
//   # comment lines start with #
//   format icn640 | icn320 | btn640 | btn320 | iconset640 | iconset320
//   key C N     (optional, repeatable) the character C stands for colour number N (0-255)
//   frame       starts a picture (iconset formats may have several; the others exactly one)
//   <rows>      one text row per pixel row, one character per pixel; all rows of a frame equally long
//
// Default key: '.' and '0' are colour 0, '1'-'9' colours 1-9, 'a'-'f' colours 10-15. Any other
// character needs a key line. A line starting with '#' is always a comment, never a pixel row.
//
// The tool starts the matching graphics mode (640x480 in 16 colours for the *640 formats, 320x200 in
// 256 colours for the *320 formats), draws each frame at (0, 0) with putpixel and takes it with
// getimage, so the files hold exactly what the library's own image buffers hold. Output:
//
//   icn640             a 2-byte little-endian word 0, then the 32x32 image buffer
//   icn320             the 20x16 image buffer alone
//   btn640, btn320     the image buffer alone (at most 20x20)
//   iconset640/320     a 2-byte word (frame count - 1, at most 31), then each 32x32 frame's buffer
//
// Errors (unknown format, ragged rows, wrong size, unknown character) are reported on stderr with
// the file and line, and the tool exits with status 1 without writing the output.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "machine/dos/file_access.h"
#include "machine/graphics/graphics.h"

namespace {

struct Format {
  const char* name;
  bool wide;       // 640x480 16 colours, else 320x200 256 colours
  bool countWord;  // a leading 16-bit word before the first image
  bool multiFrame;
  int width, height;  // the required size; 0 for "at most 20x20"
  int maxColour;
};

constexpr Format kFormats[] = {
    {"icn640", true, true, false, 32, 32, 15},    {"icn320", false, false, false, 20, 16, 255},
    {"btn640", true, false, false, 0, 0, 15},     {"btn320", false, false, false, 0, 0, 255},
    {"iconset640", true, true, true, 32, 32, 15}, {"iconset320", false, true, true, 32, 32, 255},
};

constexpr int kMaxButtonSide = 20;
constexpr int kMaxFrames = 32;

struct Frame {
  int line = 0;  // source line of the "frame" directive
  std::vector<std::vector<int>> rows;
};

class SourceError {
 public:
  SourceError(int line, std::string message) : line_(line), message_(std::move(message)) {}
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  int line_;
  std::string message_;
};

struct Source {
  const Format* format = nullptr;
  std::vector<Frame> frames;
};

int defaultColour(char c) {
  if (c == '.' || c == '0') return 0;
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return 10 + (c - 'a');
  return -1;
}

Source parse(std::istream& in) {
  Source src;
  std::map<char, int> keys;
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    std::string word;
    words >> word;
    if (word == "format") {
      std::string name;
      words >> name;
      src.format = nullptr;
      for (const Format& f : kFormats) {
        if (name == f.name) src.format = &f;
      }
      if (src.format == nullptr) throw SourceError(lineNo, "unknown format '" + name + "'");
      continue;
    }
    if (word == "key") {
      // "key C N": the character stands right after "key ".
      if (text.size() < 7 || text[3] != ' ' || text[5] != ' ') {
        throw SourceError(lineNo, "key wants a character and a colour number");
      }
      char c = text[4];
      int n = -1;
      std::istringstream number(text.substr(6));
      if (!(number >> n) || n < 0 || n > 255) throw SourceError(lineNo, "bad colour number in key");
      keys[c] = n;
      continue;
    }
    if (word == "frame" && text.find_first_not_of(" \t", 5) == std::string::npos) {
      if (src.format == nullptr) throw SourceError(lineNo, "frame before format");
      src.frames.push_back(Frame{lineNo, {}});
      continue;
    }
    // A pixel row.
    if (src.frames.empty()) throw SourceError(lineNo, "pixel row before frame");
    Frame& frame = src.frames.back();
    std::vector<int> row;
    for (char c : text) {
      auto key = keys.find(c);
      int colour = key != keys.end() ? key->second : defaultColour(c);
      if (colour < 0) throw SourceError(lineNo, std::string("unknown character '") + c + "'");
      if (colour > src.format->maxColour) {
        throw SourceError(lineNo, "colour " + std::to_string(colour) + " beyond the mode's colours");
      }
      row.push_back(colour);
    }
    if (!frame.rows.empty() && row.size() != frame.rows.front().size()) {
      throw SourceError(lineNo, "row of " + std::to_string(row.size()) + " pixels, expected " +
                                    std::to_string(frame.rows.front().size()));
    }
    frame.rows.push_back(std::move(row));
  }
  if (src.format == nullptr) throw SourceError(lineNo, "no format line");
  if (src.frames.empty()) throw SourceError(lineNo, "no frame");
  if (!src.format->multiFrame && src.frames.size() != 1) {
    throw SourceError(src.frames[1].line, "this format holds exactly one frame");
  }
  if (src.frames.size() > kMaxFrames) {
    throw SourceError(src.frames[kMaxFrames].line, "more than 32 frames");
  }
  for (const Frame& frame : src.frames) {
    int h = int(frame.rows.size());
    int w = h > 0 ? int(frame.rows.front().size()) : 0;
    const Format& f = *src.format;
    bool ok = f.width > 0 ? (w == f.width && h == f.height)
                          : (w >= 1 && h >= 1 && w <= kMaxButtonSide && h <= kMaxButtonSide);
    if (!ok) {
      std::string want = f.width > 0 ? std::to_string(f.width) + "x" + std::to_string(f.height)
                                     : std::string("1x1 to 20x20");
      throw SourceError(frame.line,
                        "frame is " + std::to_string(w) + "x" + std::to_string(h) + ", expected " + want);
    }
  }
  return src;
}

int detectVga256() {
  return 0;
}

void startMode(bool wide) {
  int driver = 0;
  int mode = 0;
  if (wide) {
    bgi::registerbgidriver(&bgi::EGAVGA_driver);
    driver = bgi::VGA;
    mode = bgi::VGAHI;
  } else {
    driver = bgi::installuserdriver("VGA256", detectVga256);
    bgi::registerbgidriver(&bgi::VGA256_driver);
    mode = 0;
  }
  bgi::initgraph(&driver, &mode, "");
}

void putWord(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(uint8_t(value & 0xFF));
  out.push_back(uint8_t((value >> 8) & 0xFF));
}

// Draws each frame at the top-left corner and appends its image buffer.
std::vector<uint8_t> render(const Source& src) {
  startMode(src.format->wide);
  std::vector<uint8_t> out;
  if (src.format->countWord) {
    putWord(out, src.format->multiFrame ? unsigned(src.frames.size() - 1) : 0u);
  }
  for (const Frame& frame : src.frames) {
    int h = int(frame.rows.size());
    int w = int(frame.rows.front().size());
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) bgi::putpixel(x, y, frame.rows[y][x]);
    }
    unsigned size = bgi::imagesize(0, 0, w - 1, h - 1);
    std::vector<uint8_t> buffer(size);
    bgi::getimage(0, 0, w - 1, h - 1, buffer.data());
    out.insert(out.end(), buffer.begin(), buffer.end());
  }
  bgi::closegraph();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkpicture SOURCE OUTPUT\n");
    return 1;
  }
  const char* sourceName = argv[1];
  const char* outputName = argv[2];
  std::ifstream in(sourceName);
  if (!in) {
    std::fprintf(stderr, "%s: cannot open\n", sourceName);
    return 1;
  }
  Source src;
  try {
    src = parse(in);
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s:%d: %s\n", sourceName, e.line(), e.message().c_str());
    return 1;
  }
  std::vector<uint8_t> bytes = render(src);
  // Saved as the programs save, so an interrupted build never leaves half a file that looks new.
  if (const int error = dos::saveFile(outputName, bytes.data(), bytes.size())) {
    std::fprintf(stderr, "%s: cannot write: %s\n", outputName, std::strerror(error));
    return 1;
  }
  return 0;
}
