// SPDX-License-Identifier: MIT
// Speed of the graphics library's heavy routines, each measured beside a plain memset or memcpy of
// the same number of pixel bytes; the ratios (of the medians, with --benchmark_repetitions) are
// printed after the runs, beside their goals.
#include "machine/graphics/graphics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/median_reporter.h"

namespace {

// Each setup calls this, so a case starts in a newly opened mode and inherits no colours, viewport
// or line style from the one before.
void enter(bool full) {
  bgi::closegraph();
  int driver = bgi::VGA, mode = bgi::VGAHI;
  if (full) {
    driver = bgi::installuserdriver("VGA256", nullptr);
    mode = 0;
  }
  // Registered before initgraph, which needs the driver to be known when it opens the mode.
  bgi::registerbgidriver(full ? &bgi::VGA256_driver : &bgi::EGAVGA_driver);
  bgi::initgraph(&driver, &mode, "");
}

// Filling with 1 writes every byte, so the buffers have been touched before the timed loop starts.
std::vector<uint8_t> scratch(size_t n) {
  return std::vector<uint8_t>(n, 1);
}

void baselineMemset(benchmark::State& state, size_t bytes) {
  std::vector<uint8_t> buffer = scratch(bytes);
  uint8_t v = 0;
  for (auto _ : state) {
    std::memset(buffer.data(), ++v, bytes);
    // These two calls make the compiler treat the buffer as read; without them it could drop the
    // memset and time an empty loop.
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}

void baselineMemcpy(benchmark::State& state, size_t bytes) {
  std::vector<uint8_t> from = scratch(bytes), to = scratch(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

// Each case: the routine and the plain memory operation over the same pixel count, and the ratio
// between them it should keep to (0: none).
struct Pair {
  std::string name, baseline;
  double goal;
};
std::vector<Pair> pairs;

// Registers the routine and its baseline under two names and notes the pair for main. The lambdas
// run only in RunSpecifiedBenchmarks, after this has returned, so they capture by value. The setup
// runs outside the timed loop, again on each call the library makes to the function, while the
// body must be repeatable without it.
template <typename Setup, typename Body>
void add(const std::string& name, bool memcpyBaseline, size_t bytes, Setup setup, Body body,
         double goal = 0) {
  std::string base = name + (memcpyBaseline ? "/memcpy" : "/memset");
  benchmark::RegisterBenchmark(name.c_str(), [setup, body](benchmark::State& state) {
    setup();
    for (auto _ : state) {
      body();
      benchmark::ClobberMemory();
    }
  });
  benchmark::RegisterBenchmark(base.c_str(), [memcpyBaseline, bytes](benchmark::State& state) {
    if (memcpyBaseline)
      baselineMemcpy(state, bytes);
    else
      baselineMemset(state, bytes);
  });
  pairs.push_back({name, base, goal});
}

// Shared by the getimage and putimage cases; their setup sizes and fills it anew, so no case
// depends on another having run.
std::vector<uint8_t> imageBuffer;

void registerAll() {
  add(
      "bar/page640x480", false, 640 * 480, [] { enter(false), bgi::setfillstyle(bgi::SOLID_FILL, 3); },
      [] { bgi::bar(0, 0, 639, 479); });

  // The paint program's drawing area inside its frame, refilled in place each time.
  add(
      "floodfill/area516x406", false, 516 * 406,
      [] {
        enter(false);
        bgi::setfillstyle(bgi::SOLID_FILL, 0);
        bgi::bar(100, 50, 619, 459);
        // The thick line is 3 pixels wide: the left edge covers columns 99 to 101 and the right
        // one 618 to 620, leaving 102 to 617, which is 516 columns. Rows 52 to 457 give 406 in the
        // same way.
        bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
        bgi::setcolor(8);
        bgi::rectangle(100, 50, 619, 459);
        bgi::setviewport(102, 52, 617, 457, 1);
        bgi::setfillstyle(bgi::SOLID_FILL, 4);
      },
      [] { bgi::floodfill(200, 200, 15); });

  // An ellipse's area is pi times both radii: 157079.6, rounded to 157080 bytes.
  add(
      "fillellipse/r250x200", false, size_t(std::lround(3.14159265 * 250 * 200)),
      [] {
        enter(false);
        bgi::setfillstyle(bgi::SOLID_FILL, 2);
      },
      [] { bgi::fillellipse(320, 240, 250, 200); });

  for (bool full : {false, true}) {
    // The 516-pixel strip is cut to the page's 320 columns in the 256-colour mode.
    const int w = full ? 320 : 516, h = 100;
    const std::string depth = full ? "/256colours" : "/16colours";
    auto setup = [full, w, h] {
      enter(full);
      bgi::setfillstyle(bgi::HATCH_FILL, 5);
      bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
      // Sized for all 516 columns even when w is 320, because the getimage body below asks for
      // columns 0 to 515 in both modes.
      imageBuffer.assign(bgi::imagesize(0, 0, 515, h - 1), 0);
      bgi::getimage(0, 0, w - 1, h - 1, imageBuffer.data());
    };
    add("getimage/strip516x100" + depth, true, size_t(w) * h, setup,
        [] { bgi::getimage(0, 0, 515, 99, imageBuffer.data()); });
    add("putimage_copy/strip516x100" + depth, true, size_t(w) * h, setup,
        [] { bgi::putimage(0, 50, imageBuffer.data(), bgi::COPY_PUT); });
    add("putimage_xor/strip516x100" + depth, true, size_t(w) * h, setup,
        [] { bgi::putimage(0, 50, imageBuffer.data(), bgi::XOR_PUT); });
  }

  add(
      "outtextxy/64chars", false, 64 * 8 * 8,
      [] {
        enter(false);
        bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
        bgi::setcolor(15);
      },
      [] { bgi::outtextxy(10, 10, "The quick brown fox jumps over the lazy dog; 0123456789 ABCDEFGHI"); },
      10);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  registerAll();
  MedianReporter reporter;
  // The reporter collects the times during this call, so the medians can be read only afterwards.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nratio to the plain memory operation over the same pixels:\n");
  for (const Pair& p : pairs) {
    const double a = reporter.median(p.name), b = reporter.median(p.baseline);
    // A median is 0 when a filter left that benchmark out; skipping the pair avoids a division by
    // zero.
    if (a <= 0 || b <= 0) continue;
    std::printf("  %-36s %6.2fx %s", p.name.c_str(), a / b,
                p.baseline.substr(p.baseline.rfind('/') + 1).c_str());
    // The goal is only printed; missing it does not change the exit status.
    if (p.goal > 0) std::printf("   (goal <= %gx)", p.goal);
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
