// SPDX-License-Identifier: MIT
#include "tools/picconv/system_file.h"

#include <algorithm>

#include "machine/graphics/image_buffer.h"

namespace picconv {
namespace {

constexpr int kFrameSide = 32;  // icon set frames, and icons of the 640-wide mode
constexpr int kMaxFrames = 32;
constexpr int kSmallIconWidth = 20, kSmallIconHeight = 16;  // icons of the 320x200 mode
constexpr int kMaxButtonSide = 20;
constexpr size_t kMaxPicture = 32767;  // a Picture's memory request is a signed 16-bit size

// Low byte first: 1F 00 reads as 31. The caller makes sure that at + 1 lies inside the bytes.
unsigned wordAt(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

void putWord(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

// The length test comes first because the subtraction would wrap on a shorter name. Case counts:
// ".ICN" does not end with ".icn".
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string sizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

std::string modeText(int bitsPerPixel) {
  return std::to_string(modeColours(bitsPerPixel)) + "-colour";
}

// A word with the last frame's number, then frames of 32x32 buffers, each headed 31, 31. One frame
// of the 16-colour mode is an icon whatever its word says: the icon reader skips the word.
std::optional<Layout> frameSetLayout(const std::vector<uint8_t>& bytes, int bpp) {
  const size_t frame = bgi::imageBufferLength(kFrameSide, kFrameSide, bpp);
  // Also makes the word and the first header readable below.
  if (bytes.size() < 2 + frame) return std::nullopt;
  const bool icon = bpp == 4 && bytes.size() == 2 + frame;
  const unsigned last = icon ? 0 : wordAt(bytes, 0);
  // The limit on the word comes first, then the exact length: a word of 3 means four frames, so 2
  // + 4 * frame bytes.
  if (last >= kMaxFrames || bytes.size() != 2 + (last + 1) * frame) return std::nullopt;
  for (unsigned k = 0; k <= last; ++k) {
    const size_t at = 2 + k * frame;
    // Headers hold each side less one, so 32 is stored as 31. A single frame of another size
    // rejects the file.
    if (wordAt(bytes, at) != kFrameSide - 1 || wordAt(bytes, at + 2) != kFrameSide - 1) return std::nullopt;
  }
  Layout l;
  // A lone 256-colour frame stays an icon set, because an icon of that mode is a bare 20x16
  // buffer.
  l.kind = bpp == 4 && last == 0 ? Kind::icon : Kind::iconset;
  l.bitsPerPixel = bpp;
  l.leadingWord = true;
  l.frames = int(last) + 1;
  l.width = l.height = kFrameSide;
  l.size = bytes.size();
  return l;
}

// One image buffer, the file exactly as long as its header says.
std::optional<Layout> bufferLayout(const std::vector<uint8_t>& bytes, const std::string& name, int bpp) {
  // Width and height are read from the header, so it has to be there in full.
  if (bytes.size() < bgi::kImageHeaderBytes) return std::nullopt;
  const int width = bgi::imageWidth(bytes.data()), height = bgi::imageHeight(bytes.data());
  if (bytes.size() != bgi::imageBufferLength(width, height, bpp)) return std::nullopt;
  Layout l;
  l.bitsPerPixel = bpp;
  l.width = width;
  l.height = height;
  l.size = bytes.size();
  // Otherwise the kind stays picture. A 16-colour icon is not looked for here: it has a leading
  // word, which frameSetLayout() handles.
  if (endsWith(name, ".icn") && bpp == 8 && width == kSmallIconWidth && height == kSmallIconHeight)
    l.kind = Kind::icon;
  else if (endsWith(name, ".btn") && width <= kMaxButtonSide && height <= kMaxButtonSide)
    l.kind = Kind::button;
  return l;
}

}  // namespace

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::icon:
      return "icon";
    case Kind::iconset:
      return "iconset";
    case Kind::button:
      return "button";
    default:
      return "picture";
  }
}

// Goes through kindName(), so the two directions cannot disagree on a spelling.
std::optional<Kind> kindFromName(const std::string& name) {
  for (Kind k : {Kind::picture, Kind::icon, Kind::iconset, Kind::button}) {
    if (name == kindName(k)) return k;
  }
  return std::nullopt;
}

// Any value but 8 counts as 16 colours, 0 included, so the mode has to be settled before calling.
int modeColours(int bitsPerPixel) {
  return bitsPerPixel == 8 ? 256 : 16;
}

// Tries both layouts in the modes allowed and keeps every fit; choosing among several is left to
// the caller.
std::vector<Layout> layoutsOf(const std::vector<uint8_t>& bytes, const std::string& name, int bitsPerPixel) {
  std::vector<Layout> found;
  for (int bpp : {4, 8}) {
    if (bitsPerPixel != 0 && bpp != bitsPerPixel) continue;
    if (auto l = frameSetLayout(bytes, bpp)) found.push_back(*l);
    if (auto l = bufferLayout(bytes, name, bpp)) found.push_back(*l);
  }
  return found;
}

std::vector<uint8_t> framePixels(const std::vector<uint8_t>& bytes, const Layout& layout, int frame) {
  const size_t length = bgi::imageBufferLength(layout.width, layout.height, layout.bitsPerPixel);
  // The buffers of a set have equal length, so frame 2 starts at 2 + 2 * length, while a bare
  // buffer starts at 0. The frame number is not checked here; it must be from 0 to layout.frames -
  // 1.
  const size_t at = (layout.leadingWord ? 2 : 0) + size_t(frame) * length;
  return bgi::imagePixels(bytes.data() + at, layout.bitsPerPixel);
}

// Used on the header's size before decoding and again by buildFile(), so the size rules stay in
// one place.
std::string sizeRefusal(Kind kind, int bpp, int width, int height) {
  const std::string size = sizeText(width, height);
  switch (kind) {
    case Kind::picture: {
      const size_t length = bgi::imageBufferLength(width, height, bpp);
      if (length <= kMaxPicture) return "";
      return "a " + modeText(bpp) + " picture of " + size + " takes " + std::to_string(length) +
             " bytes; a picture holds at most " + std::to_string(kMaxPicture);
    }
    case Kind::button:
      if (width <= kMaxButtonSide && height <= kMaxButtonSide) return "";
      return "a button picture is at most 20x20, not " + size;
    case Kind::icon: {
      const int w = bpp == 4 ? kFrameSide : kSmallIconWidth, h = bpp == 4 ? kFrameSide : kSmallIconHeight;
      if (width == w && height == h) return "";
      return "a " + modeText(bpp) + " icon is " + sizeText(w, h) + ", not " + size;
    }
    case Kind::iconset:
      // 96x32 is three frames; 100x32 leaves 4 columns over and is refused.
      if (height != kFrameSide || width % kFrameSide != 0)
        return "an icon set is frames of 32x32 side by side, not " + size;
      // The widest set is 32 * 32 = 1024 pixels; 1056 would be 33 frames.
      if (width / kFrameSide > kMaxFrames)
        return std::to_string(width / kFrameSide) + " frames; an icon set holds at most 32";
      return "";
  }
  return "";
}

// `pixels` must hold width * height colour numbers. `error` is cleared when the size fits.
std::vector<uint8_t> buildFile(Kind kind, int bpp, int width, int height, const std::vector<uint8_t>& pixels,
                               std::string* error) {
  std::vector<uint8_t> out;
  *error = sizeRefusal(kind, bpp, width, height);
  if (!error->empty()) return out;
  switch (kind) {
    case Kind::picture:
    case Kind::button:
      return bgi::imageBuffer(width, height, pixels.data(), bpp);
    case Kind::icon: {
      // The word that frameSetLayout() expects before a 16-colour icon; the 256-colour icon goes
      // without.
      if (bpp == 4) putWord(out, 0);
      const std::vector<uint8_t> buffer = bgi::imageBuffer(width, height, pixels.data(), bpp);
      out.insert(out.end(), buffer.begin(), buffer.end());
      return out;
    }
    case Kind::iconset: {
      const int frames = width / kFrameSide;
      // The number of the last frame, not the count: 2 for three frames.
      putWord(out, unsigned(frames - 1));
      std::vector<uint8_t> frame(size_t(kFrameSide) * kFrameSide);
      for (int k = 0; k < frames; ++k) {
        for (int y = 0; y < kFrameSide; ++y) {
          // Cuts one row of the frame out of the wide picture: with width 96, row 2 of frame 1
          // starts at 2 * 96 + 32 = 224.
          const auto row = pixels.begin() + ptrdiff_t(size_t(y) * size_t(width) + size_t(k) * kFrameSide);
          std::copy(row, row + kFrameSide, frame.begin() + ptrdiff_t(y * kFrameSide));
        }
        const std::vector<uint8_t> buffer = bgi::imageBuffer(kFrameSide, kFrameSide, frame.data(), bpp);
        out.insert(out.end(), buffer.begin(), buffer.end());
      }
      return out;
    }
  }
  return out;
}

}  // namespace picconv
