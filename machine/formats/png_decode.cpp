// SPDX-License-Identifier: MIT
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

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

uint32_t bigEndian(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// What the chunk list says, read before libpng sees the file: the header's fields and where the
// image data lies.
struct Layout {
  bool header = false;
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0, interlace = 0;
  std::vector<std::pair<size_t, size_t>> imageData;  // offset and length of each IDAT's data
};

// Walks the chunks up to IEND. A chunk whose length runs past the end of the file is refused here:
// libpng would take the length on trust and allocate it first (2 GB for a text chunk of a hundred
// bytes) before finding the file too short.
bool walkChunks(const uint8_t* data, size_t size, Layout* layout, std::string* error) {
  for (size_t at = kSignature; at < size;) {
    if (size - at < 12) {
      *error = "the file ends inside a chunk";
      return false;
    }
    const uint32_t length = bigEndian(data + at);
    const std::string type(reinterpret_cast<const char*>(data + at + 4), 4);
    const bool named = std::all_of(type.begin(), type.end(),
                                   [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    if (!named) {
      *error = "a chunk without a name";
      return false;
    }
    if (length > size - at - 12) {
      *error = "a " + type + " chunk of " + std::to_string(length) + " bytes runs past the end of the file";
      return false;
    }
    const uint8_t* body = data + at + 8;
    if (type == "IHDR" && at == kSignature && length == 13) {
      layout->header = true;
      layout->width = bigEndian(body);
      layout->height = bigEndian(body + 4);
      layout->bitDepth = body[8];
      layout->colourType = body[9];
      layout->interlace = body[12];
    } else if (type == "IDAT") {
      layout->imageData.emplace_back(at + 8, length);
    } else if (type == "IEND") {
      break;
    }
    at += 12 + size_t(length);
  }
  return true;
}

// The bytes the image data inflates to when it holds exactly the header's rows (each with its
// filter byte, pass by pass when interlaced), or 0 when the header is not one libpng takes.
uint64_t declaredDataSize(const Layout& l) {
  static const int kChannels[] = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  if (l.colourType < 0 || l.colourType > 6 || kChannels[l.colourType] == 0 || l.bitDepth == 0 ||
      l.bitDepth > 16 || l.interlace > 1)
    return 0;
  const uint64_t bitsPerPixel = uint64_t(kChannels[l.colourType]) * uint64_t(l.bitDepth);
  auto passSize = [&](uint64_t w, uint64_t h) {
    return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8);
  };
  const uint64_t w = l.width, h = l.height;
  if (l.interlace == 0) return passSize(w, h);
  // Adam7: each pass's first column and row, and its steps across and down.
  static const int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  uint64_t total = 0;
  for (const auto& p : kPass) {
    const uint64_t across = w > uint64_t(p[0]) ? (w - p[0] + p[2] - 1) / p[2] : 0;
    const uint64_t down = h > uint64_t(p[1]) ? (h - p[1] + p[3] - 1) / p[3] : 0;
    total += passSize(across, down);
  }
  return total;
}

// True when the image data inflates to more than `declared` bytes. It is inflated only that far:
// libpng itself would inflate all of it, however much, on its way to the end of the file.
bool dataBeyond(const uint8_t* data, const Layout& l, uint64_t declared) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  uint8_t sink[1 << 16];
  uint64_t produced = 0;
  int status = Z_OK;
  for (const auto& [offset, length] : l.imageData) {
    z.next_in = const_cast<Bytef*>(data + offset);
    z.avail_in = uInt(length);
    while (status == Z_OK && produced <= declared && (z.avail_in > 0 || z.avail_out == 0)) {
      z.next_out = sink;
      z.avail_out = sizeof sink;
      status = inflate(&z, Z_NO_FLUSH);
      produced += sizeof sink - z.avail_out;
      if (status == Z_BUF_ERROR) status = Z_OK;  // the next chunk brings more
      if (z.avail_in == 0 && z.avail_out > 0) break;
    }
    if (status != Z_OK || produced > declared) break;
  }
  inflateEnd(&z);
  return produced > declared;
}

}  // namespace

bool readSize(const uint8_t* data, size_t size, int* width, int* height) {
  Layout l;
  std::string error;
  if (size < kSignature || png_sig_cmp(data, 0, kSignature) != 0 || !walkChunks(data, size, &l, &error) ||
      !l.header || l.width == 0 || l.height == 0 || l.width > 0x7FFFFFFF || l.height > 0x7FFFFFFF)
    return false;
  *width = int(l.width);
  *height = int(l.height);
  return true;
}

bool decode(const uint8_t* data, size_t size, const Limits& limits, DecodedImage* out, std::string* error) {
  *out = DecodedImage{};
  if (size < kSignature || png_sig_cmp(data, 0, kSignature) != 0) {
    *error = "not a PNG file";
    return false;
  }
  Layout layout;
  if (!walkChunks(data, size, &layout, error)) return false;
  if (layout.header) {
    if (layout.width > uint32_t(limits.maxWidth) || layout.height > uint32_t(limits.maxHeight) ||
        uint64_t(layout.width) * layout.height > limits.maxPixels) {
      *error = "the picture is too large";
      return false;
    }
    const uint64_t declared = declaredDataSize(layout);
    if (declared > 0 && dataBeyond(data, layout, declared)) {
      *error = "the image data runs past the rows the header declares";
      return false;
    }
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
