// SPDX-License-Identifier: MIT
// The PNG module: indexed pictures written and read back, PNGs of every colour type read as RGBA,
// and what is refused.
#include "machine/formats/png_image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <string>
#include <tuple>
#include <vector>

namespace machine::host::png {
namespace {

// A PNG made by libpng's own simplified writer, in one of its formats.
std::vector<uint8_t> simplePng(int width, int height, png_uint_32 format, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& colourmap = {}, int colours = 0) {
  // Zeroing the struct leaves libpng's opaque pointer null, which the simplified writer requires;
  // the version tells it which struct layout it is given.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = format;
  image.colormap_entries = png_uint_32(colours);
  png_alloc_size_t size = 0;
  const void* map = colourmap.empty() ? nullptr : colourmap.data();
  // This macro runs the writer without a buffer, so only the size comes back; the second call
  // writes the file and sets `size` to the bytes it used.
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, map));
  std::vector<uint8_t> out(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, map));
  out.resize(size);
  return out;
}

// A picture whose numbers all lie below `colours`, so encodeIndexed accepts it until a test spoils
// it. `colours` must be from 1 to 256: it is a divisor, and each number must fit a byte.
IndexedImage sample(int width, int height, int colours) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  // The numbers step by 5 along a row and shift at each new row: with width 7 and 16 colours the
  // first row is 0, 5, 10, 15, 4, 9, 14 and the second starts at (35 + 1) % 16 = 4.
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(uint8_t((i * 5 + i / width) % colours));
  // Blue is the entry's own number, so up to 256 entries all differ and a shuffled palette cannot
  // pass for the right one.
  for (int i = 0; i < colours; ++i)
    image.palette.push_back(Rgb8{uint8_t(i * 3), uint8_t(255 - i), uint8_t(i)});
  return image;
}

TEST(PngImage, IndexedPicturesComeBackAsTheyWere) {
  for (auto [w, h, colours] : {std::tuple{1, 1, 1}, {7, 3, 16}, {320, 200, 256}, {33, 2, 2}}) {
    SCOPED_TRACE(w);
    const IndexedImage image = sample(w, h, colours);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(encodeIndexed(image, &bytes, &error)) << error;
    DecodedImage back;
    ASSERT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &back, &error)) << error;
    EXPECT_TRUE(back.indexed);
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.indices, image.pixels);
    ASSERT_EQ(back.palette.size(), image.palette.size());
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      // Decoding gives the picture both as numbers and as colours; each colour must be the palette
      // entry of its number, opaque because Rgb8 holds no alpha.
      const Rgb8 c = image.palette[image.pixels[i]];
      ASSERT_EQ(back.rgba[i], (Rgba8{c.r, c.g, c.b, 255})) << i;
    }
  }
}

TEST(PngImage, EveryColourTypeIsReadAsRgba) {
  struct Case {
    const char* name;
    png_uint_32 format;
    std::vector<uint8_t> pixels;
    std::vector<Rgba8> want;
  };
  // Each case is one row of three pixels. Grey is spread over red, green and blue, so 128 becomes
  // 128, 128, 128, and formats without alpha come back with 255.
  const Case cases[] = {
      {"grey", PNG_FORMAT_GRAY, {0, 128, 255}, {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}},
      {"grey with alpha",
       PNG_FORMAT_GA,
       {10, 0, 20, 255, 30, 128},
       {{10, 10, 10, 0}, {20, 20, 20, 255}, {30, 30, 30, 128}}},
      {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}}},
      {"rgba",
       PNG_FORMAT_RGBA,
       {1, 2, 3, 0, 4, 5, 6, 200, 7, 8, 9, 255},
       {{1, 2, 3, 0}, {4, 5, 6, 200}, {7, 8, 9, 255}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = simplePng(3, 1, c.format, c.pixels);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &image, &error)) << error;
    EXPECT_FALSE(image.indexed);
    // libpng keeps the colour of a fully transparent pixel only as far as its format does.
    for (size_t i = 0; i < c.want.size(); ++i) {
      if (c.want[i].a == 0)
        EXPECT_EQ(image.rgba[i].a, 0);
      else
        EXPECT_EQ(image.rgba[i], c.want[i]) << i;
    }
  }
}

TEST(PngImage, AnIndexedPngWithTransparencyAndFewBitsKeepsItsNumbers) {
  // Four colours: libpng writes 2 bits per pixel and a tRNS chunk for the transparent entry.
  const std::vector<uint8_t> map = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 9, 9, 9, 255};
  // Nine pixels at 2 bits fill 18 bits, so the row ends inside its third byte and the padding
  // behind it must not be read as pixels.
  const std::vector<uint8_t> pixels = {0, 1, 2, 3, 3, 2, 1, 0, 1};
  const std::vector<uint8_t> bytes =
      simplePng(9, 1, PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, pixels, map, 4);
  DecodedImage image;
  std::string error;
  ASSERT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &image, &error)) << error;
  ASSERT_TRUE(image.indexed);
  ASSERT_EQ(image.palette.size(), 4u);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The map holds four bytes for each entry: number 2 starts at byte 8 and gives 0, 0, 255, 255.
    // Going through the decoded palette ties each number to its colour.
    const Rgba8 want{map[pixels[i] * 4], map[pixels[i] * 4 + 1], map[pixels[i] * 4 + 2],
                     map[pixels[i] * 4 + 3]};
    EXPECT_EQ(image.palette[image.indices[i]], want) << i;
    EXPECT_EQ(image.rgba[i].a, want.a) << i;
  }
}

TEST(PngImage, BrokenOrOversizedFilesAreRefused) {
  std::vector<uint8_t> good;
  std::string error;
  ASSERT_TRUE(encodeIndexed(sample(40, 30, 16), &good, &error));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    Limits limits;
    const char* reason;  // part of the error, where it is ours rather than libpng's
  };
  std::vector<uint8_t> badCrc = good;
  // The signature takes bytes 0 to 7 and IHDR bytes 8 to 32, the last four being its checksum.
  // Byte 30 is in that checksum, which then no longer matches the header's fields.
  badCrc[30] ^= 0x55;  // inside the header chunk
  // The good picture is 40 x 30, so a width limit of 39 and a pixel limit of 1199 each miss it by
  // one. Dropping 20 bytes takes the 12 of IEND and 8 of what precedes it. Nine map bytes make
  // colours 0 to 2, leaving pixel number 3 without one. An empty reason is found in every string,
  // so it leaves the wording open.
  const Case cases[] = {
      {"empty", {}, Limits{}, "not a PNG file"},
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, Limits{}, "not a PNG file"},
      {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8), Limits{}, "ends early"},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 20), Limits{}, "past the end"},
      {"damaged header", badCrc, Limits{}, ""},
      {"too wide", good, Limits{39, 65535, size_t(1) << 22}, ""},
      {"too many pixels", good, Limits{65535, 65535, 1199}, "too large"},
      {"a pixel beyond the palette",
       simplePng(4, 1, PNG_FORMAT_RGB | PNG_FORMAT_FLAG_COLORMAP, {0, 1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
                 3),
       Limits{}, "colour 3 is beyond the palette of 3 colours"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImage image;
    // The string is shared by all the cases; uncleared, the message of an earlier one could
    // satisfy the checks below.
    error.clear();
    EXPECT_FALSE(decode(c.bytes.data(), c.bytes.size(), c.limits, &image, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // A refused file must leave neither size nor pixels behind, so a caller cannot take part of a
    // picture for a whole one.
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.rgba.empty());
  }
  DecodedImage image;
  // The pixel limit is inclusive: exactly 1200 is accepted. This also shows that the file itself
  // is readable and only the limit refused it above.
  EXPECT_TRUE(decode(good.data(), good.size(), Limits{65535, 65535, 1200}, &image, &error)) << error;
}

// An 8-bit grey PNG of w x h black pixels.
std::vector<uint8_t> blackPng(int w, int h) {
  std::vector<uint8_t> pixels(size_t(w) * size_t(h));
  return simplePng(w, h, PNG_FORMAT_GRAY, pixels);
}

// What a caller gets by default: up to 65535 pixels across and down, and up to 4 Mi pixels.
TEST(PngImage, TheDefaultLimitsTakePicturesUpToTheirBounds) {
  // Each bound is tried at its value and one step past it: 2048 x 2048 is 4194304 pixels, exactly
  // 4 Mi, and one more row adds 2048.
  const struct {
    int width, height;
    bool read;
  } cases[] = {{65535, 1, true},  {65536, 1, false},  {1, 65535, true},
               {1, 65536, false}, {2048, 2048, true}, {2048, 2049, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const std::vector<uint8_t> bytes = blackPng(c.width, c.height);
    DecodedImage image;
    std::string error;
    EXPECT_EQ(decode(bytes.data(), bytes.size(), Limits{}, &image, &error), c.read) << error;
    EXPECT_EQ(image.rgba.size(), c.read ? size_t(c.width) * size_t(c.height) : 0u);
  }
}

// A chunk as it lies in a file, with a length that is `length` when given (a lie) and the right
// checksum.
std::vector<uint8_t> chunk(const std::string& type, const std::vector<uint8_t>& data, uint32_t length) {
  std::vector<uint8_t> out;
  for (int i = 3; i >= 0; --i) out.push_back(uint8_t(length >> (8 * i)));
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The checksum covers the type and the data but not the length, so a false length leaves it
  // right and has to be noticed by itself.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
  // An empty vector may give a null pointer, for which crc32 returns its starting value 0 and the
  // type's checksum would be lost. IEND takes this path.
  if (!data.empty()) crc = crc32(crc, data.data(), uInt(data.size()));
  for (int i = 3; i >= 0; --i) out.push_back(uint8_t(crc >> (8 * i)));
  return out;
}
std::vector<uint8_t> chunk(const std::string& type, const std::vector<uint8_t>& data) {
  return chunk(type, data, uint32_t(data.size()));
}

// A 1x1 8-bit grey PNG whose image data is `inflated` bytes of zeros, followed by `extra` chunks.
std::vector<uint8_t> greyPixel(size_t inflated, const std::vector<uint8_t>& extra = {}) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto add = [&](const std::vector<uint8_t>& c) { out.insert(out.end(), c.begin(), c.end()); };
  add(chunk("IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 0, 0, 0, 0}));
  add(extra);
  const std::vector<uint8_t> zeros(inflated);
  // compressBound gives the most that compress2 can need. `size` goes in as the buffer's capacity
  // and comes back as the packed length.
  std::vector<uint8_t> packed(compressBound(uLong(inflated)));
  uLongf size = uLongf(packed.size());
  EXPECT_EQ(compress2(packed.data(), &size, zeros.data(), uLong(inflated), 9), Z_OK);
  packed.resize(size);
  add(chunk("IDAT", packed));
  add(chunk("IEND", {}));
  return out;
}

// Files that would make libpng allocate what a chunk claims, or inflate image data far beyond the
// picture's rows, are refused before libpng reads them.
TEST(PngImage, ChunksPastTheFileAndDataPastTheRowsAreRefused) {
  const std::vector<uint8_t> text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'};
  std::vector<uint8_t> pastTheEnd = greyPixel(2);
  // IEND is four bytes each of length, type and checksum. The ninth byte from the end is the low
  // byte of the length, so the chunk now needs 13 bytes where 12 are left.
  pastTheEnd[pastTheEnd.size() - 9] = 1;  // IEND, the last chunk, claims a byte
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;  // "" when it is read
  };
  // One 8-bit grey pixel inflates to a filter byte and the pixel, so 2 bytes are read and 3 are
  // one too many. 0x7FFFFFF0 is 2147483632, under PNG's largest chunk length of 2147483647, so it
  // is the file's end that rules it out.
  const Case cases[] = {
      {"the two bytes of its row", greyPixel(2), ""},
      {"a text chunk", greyPixel(2, chunk("tEXt", text)), ""},
      {"tEXt claiming 2 GB", greyPixel(2, chunk("tEXt", text, 0x7FFFFFF0)),
       "a tEXt chunk of 2147483632 bytes runs past the end of the file"},
      {"zTXt claiming 2 GB", greyPixel(2, chunk("zTXt", text, 0x7FFFFFF0)),
       "a zTXt chunk of 2147483632 bytes runs past the end of the file"},
      {"iTXt claiming 2 GB", greyPixel(2, chunk("iTXt", text, 0x7FFFFFF0)),
       "a iTXt chunk of 2147483632 bytes runs past the end of the file"},
      {"sPLT claiming 2 GB", greyPixel(2, chunk("sPLT", text, 0x7FFFFFF0)),
       "a sPLT chunk of 2147483632 bytes runs past the end of the file"},
      {"an end one byte past the file", pastTheEnd, "a IEND chunk of 1 bytes runs past the end of the file"},
      {"a megabyte of image data for one pixel", greyPixel(1 << 20),
       "the image data runs past the rows the header declares"},
      {"one byte too many", greyPixel(3), "the image data runs past the rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImage image;
    std::string error;
    const bool read = decode(c.bytes.data(), c.bytes.size(), Limits{}, &image, &error);
    EXPECT_EQ(read, *c.error == 0) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    // The size is there to be read unless a chunk runs past the end.
    int width = 0, height = 0;
    // Surplus image data does not hinder readSize, which still gives 1 x 1; when a chunk runs past
    // the end it returns false and both sizes stay 0.
    const bool whole = std::string(c.error).find("past the end") == std::string::npos;
    EXPECT_EQ(readSize(c.bytes.data(), c.bytes.size(), &width, &height), whole);
    EXPECT_EQ(width, whole ? 1 : 0);
  }
}

// An interlaced grey PNG of w x h at `depth` bits, written by libpng, with its pixel bytes; with
// `extra` bytes more image data than its rows hold.
std::vector<uint8_t> interlacedGrey(int w, int h, int depth, std::vector<uint8_t>* pixels, size_t extra = 0) {
  std::vector<uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng hands its output over in pieces, each appended to the vector behind the io pointer. The
  // lambda captures nothing so that it converts to a plain function pointer.
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, size_t n) {
        auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        out->insert(out->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), depth, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_ADAM7,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rounded up to whole bytes: 9 pixels at 1 bit take 2 bytes, 17 pixels at 16 bits take 34.
  const size_t rowBytes = (size_t(w) * size_t(depth) + 7) / 8;
  pixels->resize(rowBytes * size_t(h));
  for (size_t i = 0; i < pixels->size(); ++i) (*pixels)[i] = uint8_t(i * 37 + 11);
  std::vector<png_bytep> rows;
  for (int y = 0; y < h; ++y) rows.push_back(pixels->data() + size_t(y) * rowBytes);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (extra == 0) return bytes;
  // The same file with its image data inflated, lengthened and packed again in one IDAT.
  std::vector<uint8_t> packed;
  // The walk starts past the 8-byte signature. No chunk lies at offset 0, so a firstData of 0
  // means no IDAT was met yet.
  size_t at = 8, firstData = 0;
  while (at + 12 <= bytes.size()) {
    const uint32_t length =
        uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    if (std::string(bytes.begin() + ptrdiff_t(at + 4), bytes.begin() + ptrdiff_t(at + 8)) == "IDAT") {
      if (firstData == 0) firstData = at;
      // Several IDAT chunks carry one zlib stream cut into pieces, so their contents are joined
      // before anything is inflated.
      packed.insert(packed.end(), bytes.begin() + ptrdiff_t(at + 8),
                    bytes.begin() + ptrdiff_t(at + 8 + length));
    }
    at += 12 + length;
  }
  std::vector<uint8_t> data(1 << 20);
  uLongf size = uLongf(data.size());
  EXPECT_EQ(uncompress(data.data(), &size, packed.data(), uLong(packed.size())), Z_OK);
  // This cuts the buffer to what was inflated and adds `extra` zeros. Packed again, the stream is
  // valid in itself, so only a count against the rows can reveal the surplus.
  data.resize(size + extra);
  std::vector<uint8_t> repacked(compressBound(uLong(data.size())));
  size = uLongf(repacked.size());
  EXPECT_EQ(compress2(repacked.data(), &size, data.data(), uLong(data.size()), 9), Z_OK);
  repacked.resize(size);
  std::vector<uint8_t> out(bytes.begin(), bytes.begin() + ptrdiff_t(firstData));
  for (const auto& c : {chunk("IDAT", repacked), chunk("IEND", {})})
    out.insert(out.end(), c.begin(), c.end());
  return out;
}

// Interlaced pictures hold their rows pass by pass: each size and depth reads back whole, and a
// byte of image data past the last pass's rows is refused.
TEST(PngImage, InterlacedPicturesOfEverySizeAreRead) {
  // Adam7's second pass starts at column 4 and its third at row 4, so pictures up to 4 pixels
  // across or down leave passes empty, and 1 x 1 has only the first. Sizes 1 to 16 cover these and
  // two whole 8 x 8 tiles each way.
  std::vector<std::tuple<int, int, int>> sizes = {{9, 9, 1}, {17, 2, 16}, {8, 8, 4}, {2, 13, 2}};
  for (int w = 1; w <= 16; ++w)
    for (int h = 1; h <= 16; ++h) sizes.emplace_back(w, h, 8);
  for (auto [w, h, depth] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(depth) + " bits");
    std::vector<uint8_t> pixels;
    const std::vector<uint8_t> bytes = interlacedGrey(w, h, depth, &pixels);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &image, &error)) << error;
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    // The first pixel's grey, from its top bits.
    const int top = depth == 16 ? pixels[0] : (pixels[0] >> (8 - depth)) * 255 / ((1 << depth) - 1);
    // The first byte written is 11. At 8 and 16 bits the grey is therefore 11, while at 1, 2 and 4
    // bits the top bits of 11 are 0 and so is the grey.
    EXPECT_EQ(image.rgba[0].r, top);

    const std::vector<uint8_t> longer = interlacedGrey(w, h, depth, &pixels, 1);
    EXPECT_FALSE(decode(longer.data(), longer.size(), Limits{}, &image, &error));
    EXPECT_NE(error.find("the image data runs past the rows"), std::string::npos) << error;
  }
}

TEST(PngImage, PicturesThatCannotBeWrittenAreRefused) {
  IndexedImage empty;
  IndexedImage beyond = sample(4, 4, 16);
  beyond.pixels[5] = 16;
  IndexedImage noPalette = sample(4, 4, 16);
  noPalette.palette.clear();
  IndexedImage short_ = sample(4, 4, 16);
  short_.pixels.pop_back();
  for (const IndexedImage* image : {&empty, &beyond, &noPalette, &short_}) {
    std::vector<uint8_t> bytes{1, 2, 3};
    std::string error;
    EXPECT_FALSE(encodeIndexed(*image, &bytes, &error));
    EXPECT_FALSE(error.empty());
  }
  // A picture without rows or without columns is ours to refuse, with our reason, in both kinds.
  const uint32_t argb[4] = {};
  for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-1, 4}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // The palette stays valid and the pixel list is emptied, so what is left to refuse is the
    // size.
    IndexedImage image = sample(1, 1, 16);
    image.width = w;
    image.height = h;
    image.pixels.clear();
    std::vector<uint8_t> bytes{1, 2, 3};
    std::string error;
    EXPECT_FALSE(encodeIndexed(image, &bytes, &error));
    EXPECT_EQ(error, "the picture has no pixels");
    EXPECT_FALSE(encodeRgb(w, h, argb, &bytes, &error));
    EXPECT_EQ(error, "the picture has no pixels");
  }
}

TEST(PngImage, RgbPicturesLeaveTheAlphaByteOut) {
  for (auto [w, h] : {std::pair{2, 1}, {3, 5}, {1, 7}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    std::vector<uint32_t> argb;
    // The top byte alternates between 0xFF and 0, and neither may affect the result. With at most
    // 15 pixels the product stays below 1 << 24 and never spills into that byte; pixel 2 has the
    // colour 0x143658.
    for (int i = 0; i < w * h; ++i)
      argb.push_back(uint32_t(i & 1 ? 0x00 : 0xFF) << 24 | uint32_t(i) * 0x0A1B2Cu);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(encodeRgb(w, h, argb.data(), &bytes, &error)) << error;
    DecodedImage image;
    ASSERT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &image, &error)) << error;
    EXPECT_FALSE(image.indexed);
    ASSERT_EQ(image.width, w);
    ASSERT_EQ(image.height, h);
    for (size_t i = 0; i < argb.size(); ++i) {
      // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x143658 is expected as 20,
      // 54, 88 and opaque.
      const uint32_t c = argb[i];
      ASSERT_EQ(image.rgba[i], (Rgba8{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255})) << i;
    }
  }
}

}  // namespace
}  // namespace machine::host::png
