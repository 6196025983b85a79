// SPDX-License-Identifier: MIT
#include "uikit/platform/sound_queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "machine/dos/interrupts.h"
#include "machine/dos/runtime.h"
#include "tests/uikit/machine_test.h"
#include "uikit/platform/bios_utils.h"

namespace uikit {
namespace {

// A copy would take the timer handler out a second time.
static_assert(!std::is_copy_constructible_v<SoundQueue> && !std::is_copy_assignable_v<SoundQueue>);

using machine::host::ScriptedHost;

constexpr double kPeriodMicros = 2386 * 1e6 / 1193182;  // one period of the sped-up timer
// Every speaker change is made by the handler at the same distance after its period's end, so
// differences between changes are whole periods up to the host clock's rounding.
constexpr double kSlackMicros = 5;

class SoundQueueTest : public testing::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    queueActive = 0;
    chainCounter = 0;
    noiseRange = 0;
  }

  const std::vector<ScriptedHost::SpeakerChange>& log() const { return host().speakerLog(); }

  // Periods between two speaker changes.
  double periodsBetween(size_t from, size_t to) const {
    return double(log()[to].time - log()[from].time) / kPeriodMicros;
  }

  // BIOS ticks counted over `seconds` of virtual time spent in a delay.
  static uint32_t ticksDuring(unsigned seconds) {
    const uint32_t start = biosTicks();
    dos::delay(seconds * 1000);
    return biosTicks() - start;
  }
};

TEST_F(SoundQueueTest, EachToneLastsItsDurationPlusOnePeriod) {
  struct Tone {
    uint16_t hz, duration;
  };
  const Tone tones[] = {{1000, 0}, {1100, 1}, {1200, 9}, {1300, 100}, {1400, 0}, {1500, 3}};
  const int64_t installed = host().now();
  SoundQueue queue;
  for (const Tone& t : tones) ASSERT_EQ(queue.play(t.hz, t.duration), 0);
  dos::delay(500);

  ASSERT_EQ(log().size(), std::size(tones));
  // The first entry starts at the sixth interrupt after the timer is sped up.
  EXPECT_NEAR(double(log()[0].time - installed) / kPeriodMicros, 6, 0.1);
  for (size_t i = 0; i < std::size(tones); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log()[i].hz, tones[i].hz);
    if (i + 1 < std::size(tones)) {
      EXPECT_NEAR(periodsBetween(i, i + 1), tones[i].duration + 1, kSlackMicros / kPeriodMicros);
    }
  }
}

TEST_F(SoundQueueTest, LastToneGoesOnSoundingUntilRemoved) {
  {
    SoundQueue queue;
    queue.play(700, 2);
    dos::delay(1000);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log().back().hz, 700u);
    EXPECT_EQ(queueActive, 0);
  }
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log().back().hz, 0u);  // removal switches the speaker off
}

TEST_F(SoundQueueTest, ANewQueueNeverPlaysWhatAnEarlierOneLeftWaiting) {
  {
    SoundQueue first;
    first.play(600, 100);
    first.play(650, 100);
    dos::delay(20);
    ASSERT_EQ(log().back().hz, 600u);
  }
  const size_t before = log().size();
  SoundQueue second;
  second.play(900, 0);
  dos::delay(100);
  ASSERT_EQ(log().size(), before + 1);
  EXPECT_EQ(log().back().hz, 900u);
}

TEST_F(SoundQueueTest, ClearSilencesOnceTheCurrentToneHasRunOut) {
  SoundQueue queue;
  queue.play(800, 50);
  queue.play(900, 50);
  dos::delay(20);
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(queue.clear(), 0);
  dos::delay(1000);

  // The waiting 900 Hz entry is gone; the inaudible tone follows the 800 Hz one after its time.
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1].hz, kInaudibleHz);
  EXPECT_NEAR(periodsBetween(0, 1), 51, kSlackMicros / kPeriodMicros);
}

TEST_F(SoundQueueTest, FullQueueRefusesAndRefillsFromTheStartOnceSpent) {
  SoundQueue queue;
  for (int i = 0; i < kToneQueueSize; ++i) {
    ASSERT_EQ(soundEnqueue(static_cast<uint16_t>(1000 + i % 2), 0), 0) << i;
  }
  // Entries already started still count until the handler starts the last one.
  EXPECT_EQ(soundEnqueue(3000, 0), -1);
  EXPECT_EQ(queueCount, kToneQueueSize);

  dos::delay(20000);  // 8192 entries of one period each
  EXPECT_EQ(log().back().hz, 1001u);
  EXPECT_EQ(queueActive, 0);
  ASSERT_EQ(soundEnqueue(3000, 0), 0);
  EXPECT_EQ(queueCount, 1);
  EXPECT_EQ(toneQueue[0].frequency, 3000);
  dos::delay(20);
  EXPECT_EQ(log().back().hz, 3000u);
}

TEST_F(SoundQueueTest, TempoScalesQueuedDurations) {
  struct Case {
    float tempo;
    uint16_t duration, queued;
  };
  const Case cases[] = {
      {1.0f, 9, 9},
      {0.5f, 9, 4},
      {0.5f, 1, 0},
      {2.0f, 300, 600},
      {3.0f, 30000, 90000 - 65536},  // only the low 16 bits are kept
      {-1.0f, 1, 0xFFFF},
      {std::numeric_limits<float>::quiet_NaN(), 9, 0},
      {1e30f, 9, 0},
  };
  SoundQueue queue;
  EXPECT_EQ(queue.tempo, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tempo);
    queue.setTempo(c.tempo);
    ASSERT_EQ(queue.play(500, c.duration), 0);
    ASSERT_GT(queueCount, 0);
    EXPECT_EQ(toneQueue[queueCount - 1].duration, c.queued);
  }
}

TEST_F(SoundQueueTest, BiosClockRunsFastWhileInstalledAndNormallyAfter) {
  // 500.08 Hz with every 27th interrupt chained: 18.52 ticks a second instead of 18.2065.
  {
    SoundQueue queue;
    EXPECT_EQ(dos::getvect(dos::kTimerVector), &timerTick);
    EXPECT_NEAR(ticksDuring(100), 1852, 1);
  }
  EXPECT_NE(dos::getvect(dos::kTimerVector), &timerTick);
  EXPECT_NEAR(ticksDuring(100), 1821, 1);
}

TEST_F(SoundQueueTest, SecondInstallationKeepsTheBiosHandler) {
  const dos::InterruptHandler bios = dos::getvect(dos::kTimerVector);
  {
    SoundQueue queue;
    soundInstall();
    EXPECT_EQ(oldTimerHandler, bios);
    EXPECT_NEAR(ticksDuring(10), 185, 1);
  }
  EXPECT_EQ(dos::getvect(dos::kTimerVector), bios);
  EXPECT_NEAR(ticksDuring(10), 182, 1);
}

TEST_F(SoundQueueTest, NoiseSoundsOnlyWhileTheQueueIsEmptyAndStopsWithRangeZero) {
  SoundQueue queue;
  queue.setNoise(2000);
  dos::delay(100);
  const size_t noisy = log().size();
  EXPECT_GT(noisy, 20u);
  for (const auto& change : log()) EXPECT_LT(change.hz, 2000u);

  // A queued tone takes over from the noise for its time.
  queue.play(5000, 40);
  dos::delay(10);
  ASSERT_EQ(log().back().hz, 5000u);
  const size_t atTone = log().size();
  dos::delay(50);
  EXPECT_EQ(log().size(), atTone);
  dos::delay(100);
  EXPECT_GT(log().size(), atTone + 5);

  queue.setNoise(0);
  dos::delay(10);
  const size_t quiet = log().size();
  dos::delay(100);
  EXPECT_EQ(log().size(), quiet);
}

}  // namespace
}  // namespace uikit
