// SPDX-License-Identifier: MIT
// The scripted speaker as samples: each change of the log falls on its sample, and each tone
// starts at the beginning of its period there.
#include "machine/host/scripted/speaker_track.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/host/square_wave.h"

namespace machine::host {
namespace {

constexpr int kRate = 44100;

std::vector<int16_t> render(const std::vector<ScriptedHost::SpeakerChange>& log, int64_t from, int64_t to) {
  std::vector<int16_t> samples;
  EXPECT_TRUE(speakerTrack(log, from, to, kRate, [&](const int16_t* s, size_t n) {
    samples.insert(samples.end(), s, s + n);
    return true;
  }));
  return samples;
}

TEST(SpeakerTrack, EachChangeFallsOnItsSampleAndStartsItsTone) {
  const int64_t from = 2000000;
  // The tone at the start comes from before it; changes follow between tones and to and from silence.
  const std::vector<ScriptedHost::SpeakerChange> log = {{1500000, 440},  {2100000, 0}, {2250013, 1000},
                                                        {2400000, 2000}, {2600007, 0}, {2650000, 30000},
                                                        {2700000, 300}};
  const int64_t to = 2800000;
  const std::vector<int16_t> samples = render(log, from, to);
  ASSERT_EQ(samples.size(), 35280u);  // 0.8 s

  for (size_t i = 0; i < log.size(); ++i) {
    const int64_t start = std::max(log[i].time, from);
    const int64_t end = i + 1 < log.size() ? log[i + 1].time : to;
    // The samples whose time is at or after the change: ceil(µs * rate / 1e6).
    const size_t first = size_t(((start - from) * kRate + 999999) / 1000000);
    const size_t last = size_t(((end - from) * kRate + 999999) / 1000000);
    SCOPED_TRACE(testing::Message() << "change " << i << " at sample " << first);
    const unsigned hz = log[i].hz;
    for (size_t n = first; n < last; ++n) {
      int16_t expected = 0;
      if (hz != 0 && hz <= kHighestAudible) {
        // Half periods from the start of the tone: even ones high, odd ones low.
        const uint64_t half = (uint64_t(n - first) * 2 * hz) / kRate;
        expected = half % 2 == 0 ? kSpeakerAmplitude : int16_t(-kSpeakerAmplitude);
      }
      // The wave may be a sample off where a half period ends between two samples.
      if (samples[n] != expected) {
        const uint64_t ahead = (uint64_t(n + 1 - first) * 2 * hz) / kRate;
        const uint64_t behind = n > first ? (uint64_t(n - 1 - first) * 2 * hz) / kRate : ahead;
        ASSERT_TRUE(hz != 0 && (ahead != behind)) << "sample " << n << ": " << samples[n];
      }
    }
    if (first > 0 && first < samples.size() && hz != 0 && hz <= kHighestAudible) {
      EXPECT_EQ(samples[first], kSpeakerAmplitude);
    }
    if (hz == 0 && first < samples.size()) {
      EXPECT_EQ(samples[first], 0);
      EXPECT_NE(samples[first - 1], 0);
    }
  }
}

TEST(SpeakerTrack, NothingOrSilenceMakesZeros) {
  EXPECT_TRUE(render({}, 0, 0).empty());
  const std::vector<int16_t> quiet = render({{0, 0}}, 0, 100000);
  EXPECT_EQ(quiet.size(), 4410u);
  EXPECT_EQ(std::count(quiet.begin(), quiet.end(), 0), 4410);
}

}  // namespace
}  // namespace machine::host
