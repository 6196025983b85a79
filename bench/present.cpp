// SPDX-License-Identifier: MIT
// Building one presented frame (palette lookup and cursor) beside a plain copy of the same output
// size, for the 640x480 and the 320x200 modes, and composing only a 32x32 change (with the cursor
// over it) beside the whole frame. Prints the ratios at the end. Then the window's scaling of a
// whole frame and of a 32x32 change into a 1280x960 window: 640x480 at scale 2, and 320x200 at a
// sharp scale (rows enlarged 5 times and shrunk to 4.8).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "machine/host/compose_frame.h"
#include "machine/host/host.h"
#include "machine/host/sdl/picture_scaler.h"

namespace {

using machine::host::Frame;
using machine::host::Rgb8;

struct Picture {
  std::vector<uint8_t> pixels;
  std::vector<Rgb8> palette = std::vector<Rgb8>(256);
  Frame frame;

  Picture(int width, int height, uint8_t colourMask) : pixels(size_t(width) * size_t(height)) {
    uint32_t seed = 12345;
    for (uint8_t& p : pixels) {
      seed = seed * 1103515245u + 12345u;
      p = uint8_t(seed >> 16) & colourMask;
    }
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)};
    frame.width = width;
    frame.height = height;
    frame.pixels = pixels.data();
    frame.palette = palette.data();
    frame.colourMask = colourMask;
    frame.cursor.visible = true;
    frame.cursor.x = width / 2;
    frame.cursor.y = height / 2;
    for (int row = 0; row < 16; ++row) {
      frame.cursor.screenMask[row] = uint16_t(0xFFFFu >> (row + 1));
      frame.cursor.cursorMask[row] = uint16_t(0x8000u >> row);
    }
  }
};

void composeBench(benchmark::State& state, int width, int height, uint8_t mask) {
  Picture picture(width, height, mask);
  std::vector<uint32_t> out(size_t(width) * size_t(height));
  for (auto _ : state) {
    machine::host::composeFrame(picture.frame, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size() * 4));
}

// A 32x32 change under the cursor: the palette table and the area, as the host composes a change.
void composeChangeBench(benchmark::State& state, int width, int height, uint8_t mask) {
  Picture picture(width, height, mask);
  std::vector<uint32_t> out(size_t(width) * size_t(height));
  const machine::host::Rect area{width / 2 - 16, height / 2 - 16, 32, 32};
  for (auto _ : state) {
    machine::host::composeArea(picture.frame, machine::host::argbColours(picture.frame), area, out.data(),
                               size_t(width));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

void scaleBench(benchmark::State& state, int width, int height, int scaleX, int scaleY, int part) {
  machine::host::PictureScaler scaler;
  scaler.setGeometry(width, height,
                     {{0, 0, 1280, 960}, scaleX, scaleY, width * scaleX != 1280 || height * scaleY != 960});
  std::vector<uint32_t> picture(size_t(width) * size_t(height), 0x00FF8040u), window(1280 * 960);
  const machine::host::Rect area = part > 0 ? machine::host::Rect{width / 2, height / 2, part, part}
                                            : machine::host::Rect{0, 0, width, height};
  for (auto _ : state) {
    scaler.scale(picture.data(), size_t(width), area, reinterpret_cast<uint8_t*>(window.data()), 1280 * 4);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
}

void memcpyBench(benchmark::State& state, int width, int height) {
  const size_t bytes = size_t(width) * size_t(height) * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

BENCHMARK_CAPTURE(composeBench, 640x480, 640, 480, 0x0F);
BENCHMARK_CAPTURE(memcpyBench, 640x480, 640, 480);
BENCHMARK_CAPTURE(composeChangeBench, 640x480, 640, 480, 0x0F);
BENCHMARK_CAPTURE(composeBench, 320x200, 320, 200, 0xFF);
BENCHMARK_CAPTURE(memcpyBench, 320x200, 320, 200);
BENCHMARK_CAPTURE(composeChangeBench, 320x200, 320, 200, 0xFF);
BENCHMARK_CAPTURE(scaleBench, 640x480_scale2, 640, 480, 2, 2, 0);
BENCHMARK_CAPTURE(scaleBench, 640x480_scale2_32x32, 640, 480, 2, 2, 32);
BENCHMARK_CAPTURE(scaleBench, 320x200_sharp, 320, 200, 4, 5, 0);
BENCHMARK_CAPTURE(scaleBench, 320x200_sharp_32x32, 320, 200, 4, 5, 32);

// The ratios after the table. The 256-colour frame is the one with a goal: at most twice a plain
// copy of its output.
void printRatios(const MedianReporter& times) {
  for (const char* size : {"640x480", "320x200"}) {
    const double compose = times.median(std::string("composeBench/") + size);
    const double copy = times.median(std::string("memcpyBench/") + size);
    const double change = times.median(std::string("composeChangeBench/") + size);
    if (compose <= 0 || copy <= 0) continue;
    std::printf("%s: composeFrame %.1f us, memcpy %.1f us, ratio %.2f%s\n", size, compose / 1000, copy / 1000,
                compose / copy, std::string(size) == "320x200" ? "   (goal <= 2)" : "");
    if (change > 0)
      std::printf("%s: 32x32 change %.2f us, %.1f %% of the whole frame\n", size, change / 1000,
                  100 * change / compose);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
