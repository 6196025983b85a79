// SPDX-License-Identifier: MIT
#include <png.h>

#include "machine/formats/png_errors.h"
#include "machine/formats/png_image.h"

namespace machine::host::png {
namespace {

// libpng hands the encoded file over in pieces; the io pointer set by png_set_write_fn is the
// caller's vector, which grows in file order.
void append(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Nothing is buffered here, but a null flush function would make libpng flush the io pointer as if
// it were a FILE*.
void flush(png_structp) {}

// One PNG of 8-bit rows of the given colour type; `palette` for the indexed type only. libpng
// reports errors by a jump back here: nothing that lives across the jump is changed after it.
bool writeRows(int width, int height, int colourType, const std::vector<png_color>& palette,
               const std::vector<png_bytep>& rows, std::vector<uint8_t>* out, std::string* error) {
  detail::ErrorSink sink;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, detail::onError, detail::onWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // One test covers both failures, since info stays null when png could not be created.
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    *error = "out of memory";
    return false;
  }
  out->clear();
  // Set after setjmp and read after a possible jump, so it must be volatile: an ordinary local
  // changed in between would have no dependable value.
  volatile bool ok = false;
  // setjmp returns 0 the first time; detail::onError jumps back here with 1, which leads to the
  // else branch and the message kept in the sink.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(png, out, append, flush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    // Writes out the header and palette, so both must be set before this call and the rows can
    // only follow it.
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    ok = true;
  } else {
    *error = sink.message;
  }
  png_destroy_write_struct(&png, &info);
  // An error midway leaves the start of a file in the vector; the caller gets an empty one
  // instead.
  if (!ok) out->clear();
  return ok;
}

bool checkSize(int width, int height, std::string* error) {
  if (width > 0 && height > 0) return true;
  *error = "the picture has no pixels";
  return false;
}

}  // namespace

bool encodeIndexed(const IndexedImage& image, std::vector<uint8_t>* out, std::string* error) {
  if (!checkSize(image.width, image.height, error)) return false;
  const size_t count = size_t(image.width) * size_t(image.height);
  // The row pointers built below reach over width * height bytes, so a shorter vector would be
  // read past its end.
  if (image.pixels.size() != count) {
    *error = "the pixels do not fill the picture";
    return false;
  }
  if (image.palette.empty() || image.palette.size() > 256) {
    *error = "the palette holds " + std::to_string(image.palette.size()) + " colours, not 1 to 256";
    return false;
  }
  for (uint8_t p : image.pixels) {
    // With 16 palette entries, 15 passes and 16 is refused.
    if (p >= image.palette.size()) {
      *error = "colour " + std::to_string(p) + " is beyond the palette";
      return false;
    }
  }
  std::vector<png_color> palette;
  for (const Rgb8& c : image.palette) palette.push_back(png_color{c.r, c.g, c.b});
  std::vector<png_bytep> rows(size_t(image.height));
  auto* pixels = const_cast<png_bytep>(image.pixels.data());
  // The rows point straight into the image's pixels without a copy; the cast is for libpng's
  // types, and writing only reads them.
  for (int y = 0; y < image.height; ++y) rows[size_t(y)] = pixels + size_t(y) * size_t(image.width);
  return writeRows(image.width, image.height, PNG_COLOR_TYPE_PALETTE, palette, rows, out, error);
}

bool encodeRgb(int width, int height, const uint32_t* argb, std::vector<uint8_t>* out, std::string* error) {
  if (!checkSize(width, height, error)) return false;
  const size_t count = size_t(width) * size_t(height);
  std::vector<png_byte> rgb(count * 3);
  for (size_t i = 0; i < count; ++i) {
    // The casts keep the low eight bits: 0xFF102030 becomes the bytes 10, 20, 30 in hexadecimal.
    rgb[i * 3] = png_byte(argb[i] >> 16);
    rgb[i * 3 + 1] = png_byte(argb[i] >> 8);
    rgb[i * 3 + 2] = png_byte(argb[i]);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[size_t(y)] = rgb.data() + size_t(y) * size_t(width) * 3;
  return writeRows(width, height, PNG_COLOR_TYPE_RGB, {}, rows, out, error);
}

}  // namespace machine::host::png
