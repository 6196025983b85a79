// SPDX-License-Identifier: MIT
// PNG work that stops a program while it runs: the screenshot key encodes the page on the program's
// thread, and picconv reads what other programs made.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/formats/png_image.h"

namespace {

namespace png = machine::host::png;

// A page of drawing-like content: runs of colour, not noise (which no picture is).
png::IndexedImage page(int width, int height, int colours) {
  png::IndexedImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels[size_t(y) * width + x] = uint8_t((x / 24 + y / 16) % colours);
  for (int i = 0; i < colours; ++i)
    image.palette.push_back(machine::host::Rgb8{uint8_t(i), uint8_t(i * 3), uint8_t(255 - i)});
  return image;
}

void encodePage(benchmark::State& state) {
  const png::IndexedImage image = page(int(state.range(0)), int(state.range(1)), int(state.range(2)));
  std::vector<uint8_t> bytes;
  std::string error;
  for (auto _ : state) {
    png::encodeIndexed(image, &bytes, &error);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(encodePage)->Args({640, 480, 16})->Args({320, 200, 256})->Unit(benchmark::kMillisecond);

void decodePage(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string error;
  png::encodeIndexed(page(int(state.range(0)), int(state.range(1)), int(state.range(2))), &bytes, &error);
  png::DecodedImage image;
  for (auto _ : state) {
    png::decode(bytes.data(), bytes.size(), png::Limits{}, &image, &error);
    benchmark::DoNotOptimize(image.rgba.data());
  }
}
BENCHMARK(decodePage)->Args({640, 480, 16})->Args({320, 200, 256})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
