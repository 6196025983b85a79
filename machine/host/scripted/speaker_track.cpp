// SPDX-License-Identifier: MIT
#include "machine/host/scripted/speaker_track.h"

#include <algorithm>

#include "machine/host/square_wave.h"

namespace machine::host {
namespace {

constexpr size_t kBlock = 4096;

}  // namespace

uint64_t samplesIn(int64_t micros, int rate) {
  if (micros <= 0 || rate <= 0) return 0;
  // The first sample at or after the time: ceil(micros * rate / 1e6).
  return (uint64_t(micros) * uint64_t(rate) + 999999) / 1000000;
}

bool speakerTrack(const std::vector<ScriptedHost::SpeakerChange>& log, int64_t from, int64_t to, int rate,
                  const std::function<bool(const int16_t* samples, size_t count)>& out) {
  const uint64_t total = samplesIn(to - from, rate);
  unsigned hz = 0;
  size_t next = 0;
  while (next < log.size() && log[next].time <= from) hz = log[next++].hz;
  SquareWave wave;
  int16_t block[kBlock];
  uint64_t done = 0;
  while (done < total) {
    // The current tone runs up to the next change's first sample.
    uint64_t until = total;
    while (next < log.size() && samplesIn(log[next].time - from, rate) <= done) {
      hz = log[next++].hz;
      wave.phase = 0;
    }
    if (next < log.size()) until = std::min(until, samplesIn(log[next].time - from, rate));
    while (done < until) {
      const size_t count = size_t(std::min<uint64_t>(kBlock, until - done));
      wave.fill(block, int(count), hz, rate, kSpeakerAmplitude);
      if (!out(block, count)) return false;
      done += count;
    }
  }
  return true;
}

}  // namespace machine::host
