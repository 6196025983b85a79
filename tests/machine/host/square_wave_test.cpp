// SPDX-License-Identifier: MIT
#include "machine/host/square_wave.h"

#include <gtest/gtest.h>

#include <vector>

namespace machine::host {
namespace {

TEST(SquareWave, HalfPeriodsAlternateAtTheFrequency) {
  SquareWave wave;
  std::vector<int16_t> out(16);
  wave.fill(out.data(), 16, 1000, 8000, 100);  // 8 samples a period
  const std::vector<int16_t> want = {100, 100, 100, 100, -100, -100, -100, -100,
                                     100, 100, 100, 100, -100, -100, -100, -100};
  EXPECT_EQ(out, want);
}

TEST(SquareWave, PhaseRunsOnAcrossBuffers) {
  SquareWave whole, pieces;
  std::vector<int16_t> a(441), b(441);
  whole.fill(a.data(), 441, 440, 44100, 3000);
  pieces.fill(b.data(), 100, 440, 44100, 3000);
  pieces.fill(b.data() + 100, 341, 440, 44100, 3000);
  EXPECT_EQ(a, b);
}

TEST(SquareWave, SilenceWhenOffOrAboveHearing) {
  for (unsigned hz : {0u, 20001u, 40000u}) {
    SquareWave wave;
    // The buffer starts full of 7, so the zeros show that fill writes silence and does not just
    // leave the samples alone.
    std::vector<int16_t> out(64, 7);
    wave.fill(out.data(), 64, hz, 44100, 3000);
    EXPECT_EQ(out, std::vector<int16_t>(64, 0)) << hz << " Hz";
  }
}

}  // namespace
}  // namespace machine::host
