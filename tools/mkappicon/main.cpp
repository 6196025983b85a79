// SPDX-License-Identifier: MIT
// mkappicon IN.png OUT.png SIZE: a program's application icon, SIZE by SIZE pixels, made from one of
// its own icons (as picconv writes it: an indexed PNG). A picture that is not square is put on a
// square of its top-left pixel's colour; the square is then enlarged or reduced by nearest-neighbour
// sampling, so the icon's pixels stay sharp. Exit status 0, or 1 with the cause on standard error.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "machine/dos/file_access.h"
#include "machine/formats/png_image.h"

namespace png = machine::host::png;

namespace {

constexpr int kMaxSize = 1024;
constexpr size_t kLargestInput = size_t(64) << 20;  // bytes; far beyond any icon

int fail(const std::string& message) {
  std::fprintf(stderr, "mkappicon: %s\n", message.c_str());
  return 1;
}

png::IndexedImage iconOfSize(const png::DecodedImage& in, int size) {
  const int side = std::max(in.width, in.height);
  const int left = (side - in.width) / 2, top = (side - in.height) / 2;
  png::IndexedImage out;
  out.width = out.height = size;
  for (const png::Rgba8& c : in.palette) out.palette.push_back({c.r, c.g, c.b});
  out.pixels.resize(size_t(size) * size_t(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The source pixel under this pixel's centre.
      const int sx = int((2 * int64_t(x) + 1) * side / (2 * int64_t(size))) - left;
      const int sy = int((2 * int64_t(y) + 1) * side / (2 * int64_t(size))) - top;
      const bool inside = sx >= 0 && sy >= 0 && sx < in.width && sy < in.height;
      out.pixels[size_t(y) * size_t(size) + size_t(x)] =
          inside ? in.indices[size_t(sy) * size_t(in.width) + size_t(sx)] : in.indices[0];
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: mkappicon IN.png OUT.png SIZE");
  int size = 0;
  const char* sizeEnd = argv[3] + std::strlen(argv[3]);
  const auto [parsed, ec] = std::from_chars(argv[3], sizeEnd, size);
  if (ec != std::errc() || parsed != sizeEnd || size < 1 || size > kMaxSize)
    return fail(std::string("size must be 1 to 1024, not ") + argv[3]);
  std::vector<uint8_t> bytes;
  if (const int failed = dos::readWholeFile(argv[1], kLargestInput, bytes))
    return fail(std::string("cannot read ") + argv[1] + ": " + dos::readFailure(failed, kLargestInput));
  png::DecodedImage image;
  std::string error;
  if (!png::decode(bytes.data(), bytes.size(), png::Limits{}, &image, &error)) {
    return fail(std::string(argv[1]) + ": " + error);
  }
  if (!image.indexed) return fail(std::string(argv[1]) + ": not an indexed picture");
  std::vector<uint8_t> out;
  if (!png::encodeIndexed(iconOfSize(image, size), &out, &error)) return fail(error);
  if (const int failed = dos::saveFile(argv[2], out.data(), out.size()))
    return fail(std::string("cannot write ") + argv[2] + ": " + std::strerror(failed));
  return 0;
}
