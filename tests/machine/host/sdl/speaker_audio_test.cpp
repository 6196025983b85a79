// SPDX-License-Identifier: MIT
// The speaker on SDL's audio drivers without sound hardware: the one that writes what it plays to a
// file, and the silent one (the device kept while tones come, let go after a long silence, back with
// the next tone).
#include "machine/host/sdl/speaker_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace machine::host {
namespace {

constexpr int64_t kSecond = 1000000;

// A tone sounds as a square wave of the speaker's amplitude at its frequency, and silence follows it.
TEST(SpeakerAudio, AToneSoundsAsASquareWave) {
  const std::string file = ::testing::TempDir() + "speaker_audio_test.raw";
  std::remove(file.c_str());
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);  // it names its file
  {
    SpeakerAudio speaker;
    std::string error;
    ASSERT_TRUE(speaker.open(&error)) << error;
    speaker.setFrequency(441, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    speaker.setFrequency(0, 300000);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::remove(file.c_str());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  ASSERT_GT(samples.size(), 4410u);
  // Runs of one level: half periods of 50 samples at 44100 a second, between silences.
  size_t longest = 0, run = 0, loud = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const int16_t v = samples[i];
    ASSERT_TRUE(v == 0 || v == kSpeakerAmplitude || v == -kSpeakerAmplitude) << "sample " << i << ": " << v;
    if (v != 0) ++loud;
    run = i > 0 && v == samples[i - 1] && v != 0 ? run + 1 : 1;
    if (v != 0) longest = std::max(longest, run);
  }
  EXPECT_GT(loud, 4410u) << "a tenth of a second of tone at least";
  EXPECT_GE(longest, 50u);
  EXPECT_LE(longest, 51u);
  EXPECT_EQ(samples.back(), 0) << "silent after the tone";
}

// Without sound (no driver that works, or a device that does not open), open says why and the
// speaker stays silent.
TEST(SpeakerAudio, NoSoundIsSaidAndLeavesTheSpeakerSilent) {
  setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/speaker.raw", 1);
  for (const char* driver : {"no-such-driver", "disk"}) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    SpeakerAudio speaker;
    std::string error;
    EXPECT_FALSE(speaker.open(&error)) << driver;
    EXPECT_FALSE(error.empty()) << driver;
    speaker.setFrequency(440, 0);
    speaker.setFrequency(0, kSecond);
    EXPECT_EQ(speaker.letGoTime(), INT64_MAX) << driver;
  }
}

TEST(SpeakerAudio, KeepsTheDeviceThroughPausesAndLetsItGoAfterALongSilence) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SpeakerAudio speaker;
  std::string error;
  ASSERT_TRUE(speaker.open(&error)) << error;

  speaker.setFrequency(440, kSecond);
  EXPECT_EQ(speaker.letGoTime(), INT64_MAX) << "a tone plays";
  speaker.idle(100 * kSecond);
  EXPECT_EQ(speaker.letGoTime(), INT64_MAX) << "a tone plays";

  speaker.setFrequency(0, 101 * kSecond);
  const int64_t letGo = speaker.letGoTime();
  EXPECT_GE(letGo, 102 * kSecond) << "a pause between beeps keeps the device";
  EXPECT_LT(letGo, 111 * kSecond);
  speaker.idle(letGo - 1);
  EXPECT_EQ(speaker.letGoTime(), letGo);
  speaker.idle(letGo);
  EXPECT_EQ(speaker.letGoTime(), INT64_MAX) << "let go";

  // A tone above hearing needs no device; the next audible one opens it again.
  speaker.setFrequency(30000, 120 * kSecond);
  EXPECT_EQ(speaker.letGoTime(), INT64_MAX);
  speaker.setFrequency(880, 121 * kSecond);
  speaker.setFrequency(0, 122 * kSecond);
  EXPECT_EQ(speaker.letGoTime() - 122 * kSecond, letGo - 101 * kSecond) << "open again";

  speaker.close();
  EXPECT_EQ(speaker.letGoTime(), INT64_MAX);
  speaker.setFrequency(440, 130 * kSecond);  // closed: silent, and nothing to let go
  speaker.setFrequency(0, 131 * kSecond);
  EXPECT_EQ(speaker.letGoTime(), INT64_MAX);
}

}  // namespace
}  // namespace machine::host
