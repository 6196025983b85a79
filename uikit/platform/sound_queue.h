// SPDX-License-Identifier: MIT
/// \file
/// Speaker tones played in the background from the timer interrupt. Installing speeds the system
/// timer up to 500.08 Hz (one period 2 ms) and takes over INT 8; every interrupt advances a queue of
/// (duration, frequency) entries, and the old handler is still called every 27th interrupt so the
/// BIOS clock keeps running (about 1.7 % fast while installed).
///
/// Frequencies and durations are unsigned 16-bit words: the inaudible tone is 40000 Hz.
#pragma once

#include <cstdint>

#include "machine/dos/interrupts.h"

namespace uikit {

constexpr int kToneQueueSize = 8192;      ///< entries the queue holds
constexpr uint16_t kInaudibleHz = 40000;  ///< above hearing: the queue's way of going quiet

/// One queued tone.
struct ToneEntry {
  uint16_t duration;   ///< timer periods: the tone sounds for duration + 1 periods
  uint16_t frequency;  ///< Hz; 18 or less leaves the speaker as it is
};

/// Shared between the program and the interrupt handler.
extern ToneEntry toneQueue[kToneQueueSize];
extern uint16_t queueCount;                    ///< entries written; the next one goes here
extern uint16_t queueNext;                     ///< index of the next entry to start
extern uint16_t queueActive;                   ///< 1 while written entries wait to be started
extern uint16_t toneRemaining;                 ///< periods left before the next entry may start
extern uint16_t chainCounter;                  ///< interrupts since the old handler was last called, 0-26
extern uint16_t handlerBusy;                   ///< 1 while the handler is in its tone step
extern uint16_t noiseOn;                       ///< non-zero: random tones while the queue is empty
extern uint16_t noiseRange;                    ///< noise frequencies are 0 ... noiseRange - 1 Hz
extern dos::InterruptHandler oldTimerHandler;  ///< the INT 8 vector found at installation

void soundInstall();  ///< speeds the timer up and hooks INT 8
void soundRemove();   ///< speaker off, normal timer, old INT 8 handler back
/// Appends an entry: 0 added, -1 when the queue already holds all its entries.
int16_t soundEnqueue(uint16_t frequency, uint16_t duration);
void timerTick();  ///< the INT 8 handler

/// The program's face of the queue: constructing installs, destroying removes. Only one may exist at
/// a time.
class SoundQueue {
 public:
  SoundQueue();
  ~SoundQueue();
  SoundQueue(const SoundQueue&) = delete;
  SoundQueue& operator=(const SoundQueue&) = delete;

  /// Queues the frequency for duration x tempo periods (truncated toward zero, low 16 bits kept).
  int16_t play(uint16_t frequency, uint16_t duration);
  void setTempo(float t);  ///< the factor play applies to durations
  /// Empties the queue and queues the inaudible tone, so the speaker goes quiet once the tone
  /// sounding now has run out.
  int16_t clear();
  /// Noise mode with frequencies below `range` Hz while the queue is empty; 0 turns it off.
  void setNoise(uint16_t range);

  float tempo = 1.0f;  ///< see setTempo
};

}  // namespace uikit
