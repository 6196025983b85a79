// SPDX-License-Identifier: MIT
#include "machine/host/square_wave.h"

namespace machine::host {

void SquareWave::fill(int16_t* out, int count, unsigned hz, int sampleRate, int16_t amplitude) {
  if (hz == 0 || hz > kHighestAudible || sampleRate <= 0) {
    for (int i = 0; i < count; ++i) out[i] = 0;
    return;
  }
  // The step is one sample's share of a period in 1/2^32 units: 441 Hz at 44100 gives 42949672, so
  // the sign flips about every 50 samples.
  const uint32_t step = uint32_t((uint64_t(hz) << 32) / unsigned(sampleRate));
  for (int i = 0; i < count; ++i) {
    out[i] = (phase & 0x80000000u) ? int16_t(-amplitude) : amplitude;
    phase += step;
  }
}

}  // namespace machine::host
