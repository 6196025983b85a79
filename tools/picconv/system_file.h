// SPDX-License-Identifier: MIT
// The picture files of the system, as raw bytes: picture files (paint program cuts, ".cut", ".w"),
// icons (".icn" of either mode), icon sets (a frame count word, then 32x32 frames) and button
// pictures (".btn"). Each is made of image buffers in one mode's layout and carries no palette.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace picconv {

enum class Kind { picture, icon, iconset, button };

const char* kindName(Kind kind);
std::optional<Kind> kindFromName(const std::string& name);

// 4 bits per pixel is the 16-colour mode, 8 the 256-colour mode.
int modeColours(int bitsPerPixel);

// How a file's bytes are laid out.
struct Layout {
  Kind kind = Kind::picture;
  int bitsPerPixel = 4;
  bool leadingWord = false;  // a 16-bit word (number of the last frame) before the first buffer
  int frames = 1;
  int width = 0, height = 0;  // of one frame
  size_t size = 0;            // bytes of the whole file
};

// Every layout the bytes fit exactly, in either mode (or only in the mode of `bitsPerPixel`, when
// not 0). The file name's extension picks the kind where layouts coincide: a bare 20x16 buffer of
// the 256-colour mode is an icon when named ".icn", a buffer of at most 20x20 a button when ".btn".
std::vector<Layout> layoutsOf(const std::vector<uint8_t>& bytes, const std::string& name, int bitsPerPixel);

// The colour numbers of frame `frame` of a file laid out as `layout`, row by row.
std::vector<uint8_t> framePixels(const std::vector<uint8_t>& bytes, const Layout& layout, int frame);

// Why a kind cannot hold a picture of width x height in the mode of `bitsPerPixel`, or "" when it can.
std::string sizeRefusal(Kind kind, int bitsPerPixel, int width, int height);

// The file a kind makes of a picture of width x height colour numbers; an icon set's frames lie
// side by side. Empty, with the reason, when the kind cannot hold that size.
std::vector<uint8_t> buildFile(Kind kind, int bitsPerPixel, int width, int height,
                               const std::vector<uint8_t>& pixels, std::string* error);

}  // namespace picconv
