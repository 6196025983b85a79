// SPDX-License-Identifier: MIT
// The tone of the PC speaker: a square wave at a set frequency.
#pragma once

#include <cstdint>

namespace machine::host {

constexpr unsigned kHighestAudible = 20000;  // higher frequencies are silence ("inaudible" tones)
constexpr int16_t kSpeakerAmplitude = 3000;  // about a tenth of full scale: audible, not harsh

struct SquareWave {
  uint32_t phase = 0;  // position in the period, in 1/2^32 of a period

  // Fills `count` mono samples at `sampleRate` with a wave of `hz` at +/- `amplitude`; silence for
  // 0 Hz and for frequencies above hearing. The phase runs on between calls so that a steady tone
  // has no seams.
  void fill(int16_t* out, int count, unsigned hz, int sampleRate, int16_t amplitude);
};

}  // namespace machine::host
