// SPDX-License-Identifier: MIT
#include "uikit/platform/sound_queue.h"

#include <cmath>

#include "machine/dos/runtime.h"
#include "uikit/platform/screen.h"

namespace uikit {

ToneEntry toneQueue[kToneQueueSize];
uint16_t queueCount = 0;
uint16_t queueNext = 0;
uint16_t queueActive = 0;
uint16_t toneRemaining = 0;
uint16_t chainCounter = 0;
uint16_t handlerBusy = 0;
uint16_t noiseOn = 0;
uint16_t noiseRange = 0;
dos::InterruptHandler oldTimerHandler = nullptr;

namespace {

using dos::kChannel0RateGenerator;
using dos::kEndOfInterrupt;
using dos::kPicCommand;
using dos::kTimerChannel0;
using dos::kTimerMode;
using dos::kTimerVector;
constexpr uint16_t kFastDivisor = 2386;  // 1193182 / 2386 = 500.08 Hz
constexpr uint16_t kChainEvery = 27;     // old handler calls: 500.08 / 27 = 18.52 Hz

void programTimer(uint16_t divisor) {
  dos::outportb(kTimerMode, kChannel0RateGenerator);
  dos::outportb(kTimerChannel0, static_cast<uint8_t>(divisor & 0xFF));
  dos::outportb(kTimerChannel0, static_cast<uint8_t>(divisor >> 8));
}

// The low 16 bits of duration x tempo truncated toward zero. A float of 2^63 or more is a multiple
// of 2^40, so its low bits are 0; NaN and infinities count as 0 too.
uint16_t scaledDuration(uint16_t duration, float tempo) {
  const float scaled = static_cast<float>(duration) * tempo;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18f) return 0;
  return static_cast<uint16_t>(static_cast<int64_t>(scaled));
}

}  // namespace

void soundInstall() {
  toneRemaining = 5;  // the first entry starts at the sixth interrupt
  randomize();
  queueCount = 0;
  queueNext = 0;
  handlerBusy = 0;
  noiseOn = 0;
  // Installed twice, the handler would find itself in the vector and chain to itself, stopping the
  // BIOS clock for good; the handler saved the first time stays the one to call and to restore.
  dos::InterruptHandler current = dos::getvect(kTimerVector);
  if (current != &timerTick) oldTimerHandler = current;
  dos::disable();
  programTimer(kFastDivisor);
  dos::setvect(kTimerVector, &timerTick);
  dos::enable();
}

void soundRemove() {
  dos::nosound();
  dos::disable();
  programTimer(0);  // 0 counts as 65536: the BIOS's 18.2065 Hz
  // Without an installation there is no handler to give back; the vector stays as it is.
  if (oldTimerHandler != nullptr) dos::setvect(kTimerVector, oldTimerHandler);
  dos::enable();
}

// The handler may start the last written entry and reset the indices at any machine call; holding
// it off from the test to the count's update keeps an entry from being written and then forgotten.
int16_t soundEnqueue(uint16_t frequency, uint16_t duration) {
  dos::disable();
  if (queueCount >= kToneQueueSize) {
    dos::enable();
    return -1;
  }
  toneQueue[queueCount] = {duration, frequency};
  queueCount = static_cast<uint16_t>(queueCount + 1);
  queueActive = 1;
  dos::enable();
  return 0;
}

void timerTick() {
  dos::outportb(kPicCommand, kEndOfInterrupt);
  if (handlerBusy == 0) {
    handlerBusy = 1;
    if (toneRemaining != 0) {
      toneRemaining = static_cast<uint16_t>(toneRemaining - 1);
    } else if (queueActive) {
      // Indices outside the written part (globals changed by hand) count as a spent queue.
      if (queueNext < queueCount && queueNext < kToneQueueSize) {
        const ToneEntry entry = toneQueue[queueNext];
        toneRemaining = entry.duration;
        queueNext = static_cast<uint16_t>(queueNext + 1);
        dos::sound(entry.frequency);
      }
      if (queueNext >= queueCount) {
        queueActive = 0;
        queueCount = 0;
        queueNext = 0;
      }
    } else if (noiseOn) {
      dos::sound(randomBelow(noiseRange));
    }
    handlerBusy = 0;
  }
  chainCounter = static_cast<uint16_t>(chainCounter + 1);
  if (chainCounter >= kChainEvery) {
    chainCounter = 0;  // before the call, so a run nested inside it does not chain again
    if (oldTimerHandler != nullptr) oldTimerHandler();
  }
}

SoundQueue::SoundQueue() {
  soundInstall();
  tempo = 1.0f;
}

SoundQueue::~SoundQueue() {
  soundRemove();
}

int16_t SoundQueue::play(uint16_t frequency, uint16_t duration) {
  return soundEnqueue(frequency, scaledDuration(duration, tempo));
}

void SoundQueue::setTempo(float t) {
  tempo = t;
}

int16_t SoundQueue::clear() {
  queueActive = 0;
  queueCount = 0;
  queueNext = 0;
  return soundEnqueue(kInaudibleHz, 1);
}

void SoundQueue::setNoise(uint16_t range) {
  noiseRange = range;
  noiseOn = range != 0 ? 1 : 0;
}

}  // namespace uikit
