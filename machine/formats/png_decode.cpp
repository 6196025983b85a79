#include <png.h>

#include <cstring>

#include "machine/formats/png_errors.h"
#include "machine/formats/png_image.h"

namespace machine::host::png {
namespace {

constexpr size_t kSignature = 8;
// Text and other side chunks are not needed; a huge one is refused rather than kept in memory.
constexpr png_alloc_size_t kLargestChunk = png_alloc_size_t(1) << 20;

struct Source {
  const uint8_t* data;
  size_t size;
  size_t at;
};

void readBytes(png_structp png, png_bytep out, size_t length) {
  auto* src = static_cast<Source*>(png_get_io_ptr(png));
  if (src->size - src->at < length) png_error(png, "the file ends early");
  std::memcpy(out, src->data + src->at, length);
  src->at += length;
}

// The header's facts, kept apart from the jump-guarded code so that the checks can be plain C++.
struct Header {
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colourType = 0, interlace = 0;
};

// Reads the header and sets libpng's transformations: 8-bit colour numbers for indexed PNGs, 8-bit
// RGBA for every other type.
void readHeader(png_structp png, png_infop info, Header* h) {
  png_read_info(png, info);
  png_get_IHDR(png, info, &h->width, &h->height, &h->bitDepth, &h->colourType, &h->interlace, nullptr,
               nullptr);
  if (h->colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);
  } else {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

void readPalette(png_structp png, png_infop info, std::vector<Rgba8>* palette) {
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count) == 0) png_error(png, "an indexed PNG without a palette");
  png_bytep alpha = nullptr;
  int alphaCount = 0;
  png_get_tRNS(png, info, &alpha, &alphaCount, nullptr);
  palette->resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    const png_byte a = alpha != nullptr && i < alphaCount ? alpha[i] : 0xFF;
    (*palette)[size_t(i)] = Rgba8{colours[i].red, colours[i].green, colours[i].blue, a};
  }
}

}  // namespace

bool decode(const uint8_t* data, size_t size, const Limits& limits, DecodedImage* out, std::string* error) {
  *out = DecodedImage{};
  if (size < kSignature || png_sig_cmp(data, 0, kSignature) != 0) {
    *error = "not a PNG file";
    return false;
  }
  detail::ErrorSink sink;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, detail::onError, detail::onWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    *error = "out of memory";
    return false;
  }
  Source src{data, size, 0};
  Header h;
  std::vector<uint8_t> buffer;
  std::vector<png_bytep> rows;
  // 0 the header, 1 the pixels, 2 done; kept in memory across the jumps
  volatile int stage = 0;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &src, readBytes);
    png_set_user_limits(png, png_uint_32(limits.maxWidth), png_uint_32(limits.maxHeight));
    png_set_chunk_malloc_max(png, kLargestChunk);
    readHeader(png, info, &h);
    if (size_t(h.width) * size_t(h.height) > limits.maxPixels) png_error(png, "the picture is too large");
    const bool indexed = h.colourType == PNG_COLOR_TYPE_PALETTE;
    if (indexed) readPalette(png, info, &out->palette);
    const size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != size_t(h.width) * (indexed ? 1 : 4)) png_error(png, "unexpected row layout");
    stage = 1;
    buffer.resize(rowBytes * h.height);
    rows.resize(h.height);
    for (png_uint_32 y = 0; y < h.height; ++y) rows[y] = buffer.data() + size_t(y) * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    stage = 2;
  } else {
    *error = sink.message;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (stage != 2) {
    *out = DecodedImage{};
    return false;
  }

  out->width = int(h.width);
  out->height = int(h.height);
  const size_t count = size_t(h.width) * size_t(h.height);
  out->indexed = h.colourType == PNG_COLOR_TYPE_PALETTE;
  if (!out->indexed) {
    out->rgba.resize(count);
    std::memcpy(out->rgba.data(), buffer.data(), count * 4);
    return true;
  }
  out->indices = std::move(buffer);
  out->rgba.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t n = out->indices[i];
    if (n >= out->palette.size()) {
      *error = "colour " + std::to_string(n) + " is beyond the palette of " +
               std::to_string(out->palette.size()) + " colours";
      *out = DecodedImage{};
      return false;
    }
    out->rgba[i] = out->palette[n];
  }
  return true;
}

}  // namespace machine::host::png
