#include <png.h>

#include <cstdio>
#include <vector>

#include "machine/host/scripted/scripted_host.h"

namespace machine::host {
namespace {

// libpng reports errors by longjmp back here; nothing that lives across the jump is changed after it.
bool encode(png_structp png, png_infop info, FILE* file, int width, int height, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool ScriptedHost::writePng(const std::string& path) const {
  const Frame f = frame();
  if (f.width <= 0 || f.height <= 0 || f.pixels == nullptr) return false;
  std::vector<uint32_t> argb(size_t(f.width) * size_t(f.height));
  composeFrame(f, argb.data());

  std::vector<png_byte> rgb(argb.size() * 3);
  for (size_t i = 0; i < argb.size(); ++i) {
    rgb[i * 3] = png_byte(argb[i] >> 16);
    rgb[i * 3 + 1] = png_byte(argb[i] >> 8);
    rgb[i * 3 + 2] = png_byte(argb[i]);
  }
  std::vector<png_bytep> rows(size_t(f.height));
  for (int y = 0; y < f.height; ++y) rows[size_t(y)] = rgb.data() + size_t(y) * size_t(f.width) * 3;

  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png != nullptr && info != nullptr && encode(png, info, file, f.width, f.height, rows.data());
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

}  // namespace machine::host
