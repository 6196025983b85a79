// SPDX-License-Identifier: MIT
// Reads an animated GIF back with giflib's own reader and composes its frames as a viewer shows
// them: each frame's rectangle drawn over the picture before, as 0xRRGGBB words.
#pragma once

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace test_support {

struct GifFrame {
  int x = 0, y = 0, width = 0, height = 0;  // the stored rectangle
  int delay = 0;                            // centiseconds
  bool localColours = false;
  std::vector<uint32_t> screen;  // the whole picture after this frame, 0xRRGGBB
};

struct GifMovie {
  bool ok = false;
  std::string error;
  int width = 0, height = 0;
  int globalColours = 0;                // entries of the global colour table
  std::vector<uint32_t> globalPalette;  // its colours, 0xRRGGBB
  bool loopsForever = false;            // a NETSCAPE2.0 loop extension with count 0
  std::vector<GifFrame> frames;

  int totalDelay() const {
    int sum = 0;
    for (const GifFrame& f : frames) sum += f.delay;
    return sum;
  }
  // The picture shown `centis` after the start (the last one from its end on).
  const std::vector<uint32_t>& shownAt(int centis) const {
    int end = 0;
    for (const GifFrame& f : frames) {
      end += f.delay;
      if (centis < end) return f.screen;
    }
    return frames.back().screen;
  }
};

inline GifMovie decodeGif(const std::vector<uint8_t>& bytes) {
  struct Reader {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
  } reader{&bytes};
  auto read = [](GifFileType* gif, GifByteType* out, int size) -> int {
    auto* r = static_cast<Reader*>(gif->UserData);
    const size_t n = std::min(size_t(size), r->bytes->size() - r->at);
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
    return int(n);
  };
  GifMovie movie;
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, read, &error);
  if (gif == nullptr) {
    movie.error = GifErrorString(error);
    return movie;
  }
  if (DGifSlurp(gif) == GIF_ERROR) {
    movie.error = GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    return movie;
  }
  movie.width = gif->SWidth;
  movie.height = gif->SHeight;
  movie.globalColours = gif->SColorMap != nullptr ? gif->SColorMap->ColorCount : 0;
  for (int i = 0; i < movie.globalColours; ++i) {
    const GifColorType c = gif->SColorMap->Colors[i];
    movie.globalPalette.push_back(uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue);
  }
  for (int i = 0; i < gif->ExtensionBlockCount; ++i) {
    const ExtensionBlock& b = gif->ExtensionBlocks[i];
    if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
        std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && i + 1 < gif->ExtensionBlockCount) {
      const ExtensionBlock& data = gif->ExtensionBlocks[i + 1];
      movie.loopsForever =
          data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
  }
  // The loop extension may also be kept with the first image's blocks.
  if (gif->ImageCount > 0) {
    const SavedImage& first = gif->SavedImages[0];
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
      const ExtensionBlock& b = first.ExtensionBlocks[i];
      if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
          std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        movie.loopsForever =
            data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
      }
    }
  }
  std::vector<uint32_t> screen(size_t(movie.width) * size_t(movie.height), 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& d = image.ImageDesc;
    GifFrame frame;
    frame.x = d.Left;
    frame.y = d.Top;
    frame.width = d.Width;
    frame.height = d.Height;
    frame.localColours = d.ColorMap != nullptr;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) frame.delay = control.DelayTime;
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const int sx = d.Left + x, sy = d.Top + y;
        if (sx >= movie.width || sy >= movie.height) continue;
        const GifColorType c = map->Colors[image.RasterBits[size_t(y) * size_t(d.Width) + size_t(x)]];
        screen[size_t(sy) * size_t(movie.width) + size_t(sx)] =
            uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
      }
    }
    frame.screen = screen;
    movie.frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &error);
  movie.ok = true;
  return movie;
}

}  // namespace test_support
