// The PNG module: indexed pictures written and read back, PNGs of every colour type read as RGBA,
// and what is refused.
#include "machine/formats/png_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace machine::host::png {
namespace {

// A PNG made by libpng's own simplified writer, in one of its formats.
std::vector<uint8_t> simplePng(int width, int height, png_uint_32 format, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& colourmap = {}, int colours = 0) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = format;
  image.colormap_entries = png_uint_32(colours);
  png_alloc_size_t size = 0;
  const void* map = colourmap.empty() ? nullptr : colourmap.data();
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, map));
  std::vector<uint8_t> out(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, map));
  out.resize(size);
  return out;
}

IndexedImage sample(int width, int height, int colours) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(uint8_t((i * 5 + i / width) % colours));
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
  const std::vector<uint8_t> pixels = {0, 1, 2, 3, 3, 2, 1, 0, 1};
  const std::vector<uint8_t> bytes =
      simplePng(9, 1, PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, pixels, map, 4);
  DecodedImage image;
  std::string error;
  ASSERT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &image, &error)) << error;
  ASSERT_TRUE(image.indexed);
  ASSERT_EQ(image.palette.size(), 4u);
  for (size_t i = 0; i < pixels.size(); ++i) {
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
  };
  std::vector<uint8_t> badCrc = good;
  badCrc[30] ^= 0x55;  // inside the header chunk
  const Case cases[] = {
      {"empty", {}, Limits{}},
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, Limits{}},
      {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8), Limits{}},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 20), Limits{}},
      {"damaged header", badCrc, Limits{}},
      {"too wide", good, Limits{39, 65535, size_t(1) << 22}},
      {"too many pixels", good, Limits{65535, 65535, 1199}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImage image;
    error.clear();
    EXPECT_FALSE(decode(c.bytes.data(), c.bytes.size(), c.limits, &image, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.rgba.empty());
  }
  DecodedImage image;
  EXPECT_TRUE(decode(good.data(), good.size(), Limits{65535, 65535, 1200}, &image, &error)) << error;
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
}

TEST(PngImage, RgbPicturesLeaveTheAlphaByteOut) {
  const uint32_t argb[] = {0xFF102030u, 0x00405060u};
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(encodeRgb(2, 1, argb, &bytes, &error)) << error;
  DecodedImage image;
  ASSERT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &image, &error)) << error;
  EXPECT_EQ(image.rgba[0], (Rgba8{0x10, 0x20, 0x30, 255}));
  EXPECT_EQ(image.rgba[1], (Rgba8{0x40, 0x50, 0x60, 255}));
}

}  // namespace
}  // namespace machine::host::png
