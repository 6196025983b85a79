// SPDX-License-Identifier: MIT
// WAV files of 16-bit mono PCM: the header a player reads, up to the largest file the format's 32-bit
// sizes hold, and the samples low byte first.
#include "machine/formats/wav_sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace machine::host::wav {
namespace {

uint32_t word(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

TEST(WavSound, TheHeaderHoldsTheSizesUpToTheLargestFile) {
  uint8_t h[kHeaderSize];
  ASSERT_TRUE(header(8000, 3, h));
  const uint8_t want[kHeaderSize] = {'R', 'I', 'F', 'F', 42, 0, 0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                                     ' ', 16,  0,   0,   0,  1, 0,   1,   0,   64,  31,  0,   0,   128, 62,
                                     0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a', 6,   0,   0,   0};
  EXPECT_EQ(std::vector<uint8_t>(h, h + kHeaderSize), std::vector<uint8_t>(want, want + kHeaderSize));

  // The RIFF size (the file less its first 8 bytes) is the field that runs out first.
  const uint64_t most = (0xFFFFFFFFull - (kHeaderSize - 8)) / 2;
  ASSERT_TRUE(header(44100, most, h));
  EXPECT_EQ(word(h + 4), uint32_t(most * 2 + kHeaderSize - 8));
  EXPECT_EQ(word(h + 40), uint32_t(most * 2));
  EXPECT_FALSE(header(44100, most + 1, h));
}

TEST(WavSound, SamplesGoLowByteFirst) {
  const int16_t samples[] = {0x1234, -2, 0};
  uint8_t out[6] = {9, 9, 9, 9, 9, 9};
  toFileOrder(samples, 3, out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 6), (std::vector<uint8_t>{0x34, 0x12, 0xFE, 0xFF, 0, 0}));
}

}  // namespace
}  // namespace machine::host::wav
