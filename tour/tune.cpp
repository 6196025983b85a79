// SPDX-License-Identifier: MIT
#include "tour/tune.h"

#include <cstdint>

namespace tour {

namespace {

// Durations count periods of the sped-up timer, 2 ms each: 149 makes a note of 300 ms.
struct Note {
  uint16_t hz;
  uint16_t periods;
};

constexpr uint16_t kC = 523, kD = 587, kE = 659, kF = 698, kG = 784;
constexpr uint16_t kQuarter = 149;
constexpr uint16_t kHalf = 299;
// A short silence after every note keeps repeated notes apart. The queue never switches the speaker
// off by itself, so the inaudible tone is also what ends the tune.
constexpr uint16_t kGap = 14;

constexpr Note kTune[] = {{kE, kQuarter}, {kE, kQuarter}, {kF, kQuarter}, {kG, kQuarter}, {kG, kQuarter},
                          {kF, kQuarter}, {kE, kQuarter}, {kD, kQuarter}, {kC, kQuarter}, {kC, kQuarter},
                          {kD, kQuarter}, {kE, kQuarter}, {kE, kHalf},    {kD, kQuarter}, {kD, kHalf}};

}  // namespace

void playTune(uikit::SoundQueue& sound) {
  sound.clear();
  for (const Note& note : kTune) {
    sound.play(note.hz, note.periods);
    sound.play(uikit::kInaudibleHz, kGap);
  }
}

}  // namespace tour
