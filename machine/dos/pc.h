// SPDX-License-Identifier: MIT
// The PC the programs run on: video memory, mouse driver, keyboard buffer, timer, BIOS data area and
// interrupt vectors in one object, fed with input by the host and entered at every call a program
// makes.
//
// Timer interrupts are delivered only at those calls, on the program's thread, so a run under the
// scripted host is deterministic. The host calls the Machine operations from the program's thread too
// (from inside service or sleepUntil), so no state here is shared between threads.
#pragma once

#include <array>
#include <cstdint>

#include "machine/dos/bios_data_area.h"
#include "machine/dos/interrupts.h"
#include "machine/dos/keyboard_buffer.h"
#include "machine/dos/mouse_driver_state.h"
#include "machine/dos/poll_record.h"
#include "machine/dos/programmable_timer.h"
#include "machine/dos/video_memory.h"
#include "machine/host/host.h"

namespace dos {

class Pc final : public machine::host::Machine {
 public:
  // Most timer periods handed to a program's handler at one call; older ones beyond it are dropped.
  static constexpr int64_t kMaxCatchUp = 1 << 16;

  // Power-on state under `host`: BIOS clock from the host's time, empty keyboard, BIOS timer rate and
  // handler, mouse driver present as the host says. The video memory keeps its mode and pages: the
  // graphics library's settings live on beside them.
  void reset(machine::host::Host& host);
  // The installed host (a program's static objects may outlive the host its main made).
  machine::host::Host& host() const { return machine::host::current(); }

  // Every call a program makes into the machine starts here: the host runs, then the timer
  // interrupts that are due by the host clock are delivered.
  //
  // A quit request from the host (a signal, the window closed) ends the program once, by throwing
  // ProgramExit from a call that may end it. It waits for the next such call while an exception is
  // already on its way (a destructor calling the machine as the program unwinds) and at calls that
  // only release hardware (`Ending::deferred`: the speaker, interrupt vectors, port output), which
  // destructors make. Once the program is ending (a quit taken, or exit called) no call throws again.
  enum class Ending { allowed, deferred };
  void enter(bool idle, Ending ending = Ending::allowed);
  // Lets host time pass until `time`, delivering timer interrupts on their schedule. Every wait of
  // the machine (delay, sleep, the retrace wait, polling port 3DAh) sleeps here. A quit request
  // ends the sleep early, unless it must wait (see enter).
  void sleepUntil(int64_t time);
  // The exit service: from now on the program is ending.
  [[noreturn]] void exitProgram(int status);

  // int 10h function 0: enters a BIOS video mode (pages cleared, the BIOS's palette) and opens the
  // host's display for it, or closes it for the text mode. False for a mode the adapter lacks.
  bool setVideoMode(uint8_t biosMode);
  // Returns at once during a vertical retrace, else sleeps until the next one starts.
  void waitForRetrace();

  VideoMemory& video() { return video_; }
  MouseDriverState& mouse() { return mouse_; }
  KeyboardBuffer& keyboard() { return keyboard_; }
  BiosDataArea& bios() { return bios_; }
  ProgrammableTimer& timer() { return timer_; }
  MouseScreen mouseScreen() const;
  bool mouseDriverPresent() const { return vectors_[kMouseVector] != nullptr; }

  InterruptHandler vector(int number) const { return vectors_[uint8_t(number)]; }
  void setVector(int number, InterruptHandler handler) { vectors_[uint8_t(number)] = handler; }
  // A program holds interrupts off to change what it shares with its handler: the handler may make
  // news (a tone queued) at its next interrupts, so it is not quiet then.
  void holdInterrupts(bool held);

  // What polls last answered, so a repeated poll with the same answer counts as idle.
  PollRecord& polls() { return polls_; }

  // Machine
  machine::host::Frame frame() override;
  void frameShown() override;
  void pointerMoved(int x, int y) override;
  void buttonsChanged(unsigned buttons) override;
  void keyTyped(uint8_t scanCode, uint8_t character) override;
  void modifiersChanged(uint8_t biosShiftFlags) override;
  uint64_t buttonReads() override { return buttonReads_; }
  int64_t nextTimerInterrupt() override;
  void countButtonRead() { ++buttonReads_; }

  // The program has read the BIOS tick count or the clock. Reads from inside an interrupt handler do
  // not count.
  void clockRead() {
    if (delivering_) return;
    clockReadAt_ = clockAdvances_;
    tickUnread_ = false;
  }
  // Whether the program reads the clock: it did since the count last went up but one, so it may be
  // waiting for the next tick, and an idle host wakes for it.
  bool readsClock() const { return clockAdvances_ - clockReadAt_ <= 1; }
  // The BIOS's timer handler `periods` times: the tick count advances.
  void advanceClock(int64_t periods);
  // The speaker service: `hz` 0 silences it.
  void setSpeaker(unsigned hz);

  // What is quiet for this long (µs) wakes an idle host less often. A handler of the program's own
  // that has changed neither the screen nor the speaker: only when it is expected to chain to the
  // BIOS's handler (a tick), the periods in between handed to it then, together. A program that has
  // shown nothing new (screen, speaker) and had no input: its ticks at ever longer intervals, at most
  // this long, instead of at every one, whichever handler counts them.
  static constexpr int64_t kQuietAfter = 1000000;

 private:
  void deliverInterrupts();
  void serviceHost(bool idle);
  void sleepHost(int64_t until);
  void serviceInterruptHost();
  void holdExit(int status);
  void endIfRequested();
  void noteNews();
  bool programTimerHandler() const;

  VideoMemory video_;
  MouseDriverState mouse_;
  KeyboardBuffer keyboard_;
  BiosDataArea bios_;
  ProgrammableTimer timer_;
  std::array<InterruptHandler, 256> vectors_ = {};
  bool held_ = false;
  bool delivering_ = false;
  PollRecord polls_;
  uint64_t buttonReads_ = 0;
  int64_t clockAdvances_ = 0;            // times the tick count went up (by one or more ticks at once)
  int64_t clockReadAt_ = INT64_MIN / 2;  // clockAdvances_ at the program's last clock read
  bool tickUnread_ = false;              // a tick came that the program, reading the clock, has not read
  unsigned speakerHz_ = 0;
  // What the program's handler did: when it last changed the screen or the speaker, and the end times
  // of the periods in which it last called the BIOS's handler, and how far apart the last two were.
  int64_t handlerNews_ = INT64_MIN / 2;
  // When the program last changed the screen or the speaker or had input, and the screen's count
  // of changes then.
  int64_t news_ = 0;
  uint64_t newsGeneration_ = 0;
  int64_t lastChain_ = -1;
  int64_t chainInterval_ = 0;
  bool ending_ = false;
  bool exitRequested_ = false;
  int requestedStatus_ = 0;
};

// The one PC, powered on at the first use under the host installed then.
Pc& pc();

// The BIOS's own timer handler (the initial vector 8): advances the tick count.
void biosTimerHandler();
// The mouse driver's entry (vector 33h while a driver is installed).
void mouseDriverEntry();

}  // namespace dos
