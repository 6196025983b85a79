// SPDX-License-Identifier: MIT
// What every real host (the window, the browser page) does the same way: a clock from the local day,
// the input queue handed to the machine at the program's pace, presenting when due, and blocking
// while the program is idle until the next thing that can change what it sees. A host adds only
// what is its own: where its events come from, how it shows a frame and how it waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "machine/host/host.h"
#include "machine/host/input_pacing.h"

namespace machine::host {

// One input as a host queues it for the machine.
struct HostInput {
  enum class Kind : uint8_t { pointer, key, modifiers };
  Kind kind = Kind::pointer;
  int x = 0, y = 0;        // pointer: the screen pixel
  unsigned buttons = 0;    // pointer: bit 0 left, 1 right, 2 middle
  uint8_t scanCode = 0;    // key
  uint8_t character = 0;   // key: 0 for extended keys
  uint8_t shiftFlags = 0;  // modifiers: the BIOS shift flags
};

class RealHost : public Host {
 public:
  static constexpr int64_t kPumpInterval = 1000;  // µs between looks at the host's events while busy
  static constexpr size_t kMostQueued = 4096;     // inputs kept for a busy program; later keys are dropped

  // Host
  void attach(Machine* machine) override { machine_ = machine; }
  int64_t now() override { return startOfDay_ + elapsed(); }
  int64_t midnightEpoch() override { return midnightEpoch_; }
  void service(bool idle) override;
  void serviceInterrupt() override {}
  void sleepUntil(int64_t time) override;
  bool sleepsThroughQuietInterrupts() override { return true; }
  bool mousePresent() override { return true; }

 protected:
  RealHost();  // the clock starts at the local time of day

  // µs since the host was made; never goes backwards.
  virtual int64_t elapsed() = 0;
  // Queues the events waiting in the host (queuePointer...) and handles the host's own (its window,
  // its keys); `t` is elapsed().
  virtual void takeEvents(int64_t t) = 0;
  // Whether a frame may be shown now; `whole` when the display needs all of it drawn.
  virtual bool presentAllowed(int64_t t, bool whole) = 0;
  // Shows the frame: only what changed and the cursor, or all of it when `whole`.
  virtual void show(const Frame& frame, bool whole, int64_t t) = 0;
  // Blocks until an event waits in the host, `until` (µs of elapsed, INT64_MAX for no limit) or, with
  // `forPresent`, until a present is allowed. False when the wait ended with no event waiting, so that
  // the host's events need no look (a look may cost a round trip to the display).
  virtual bool waitIdle(int64_t t, int64_t until, bool forPresent) = 0;
  // A step of a sleep of the program towards `until`, short enough to take input meanwhile, and
  // ending in time for a pending present when `forPresent`.
  virtual void nap(int64_t t, int64_t until, bool forPresent) = 0;
  // Throws ProgramExit on a quit request; called at every service and through sleeps.
  virtual void checkQuit() {}
  // When the host has work of its own due (µs of elapsed), so that an idle wait ends for it.
  virtual int64_t ownWake(int64_t /*t*/) { return INT64_MAX; }
  // After an idle wait: the host's own upkeep.
  virtual void afterWait(int64_t /*t*/) {}
  // The program keeps working: a host whose display needs turns of its own takes one; true when it did.
  virtual bool busyTurn(int64_t /*t*/) { return false; }

  // For the host's part: input in the order it came.
  void queuePointer(int x, int y, unsigned buttons);
  void queueMove(int x, int y) { queuePointer(x, y, queuedButtons_); }
  unsigned queuedButtons() const { return queuedButtons_; }
  void queueKey(uint8_t scanCode, uint8_t character);
  void queueModifiers(uint8_t shiftFlags);
  // The display opened (the next present draws all of it, the pointer's next position goes to the
  // machine) or closed.
  void displayShown(bool open);
  void presentWhole() { mustPresent_ = true; }  // the display needs drawing whatever the frame says
  bool displayOpen() const { return displayOpen_; }
  Machine* machine() const { return machine_; }

 private:
  // Takes the host's events (unless `look` is false) and hands the machine what may go now; true
  // when input went.
  bool pump(int64_t t, bool look = true);
  bool holding(int64_t t);
  void presentIfDue(int64_t t);
  bool waitForNews(int64_t t);

  Machine* machine_ = nullptr;
  int64_t startOfDay_ = 0;  // µs since local midnight when the host was made
  int64_t midnightEpoch_ = 0;

  int64_t nextPump_ = 0;
  IdleRun idleRun_;
  uint64_t settledGeneration_ = 0;  // the frame's generation the idle polls after a wake last found
  ButtonHold buttonHold_;           // the input after a button change waits for the program to see it
  ButtonHold moveHold_;  // a press or release waits until the program has seen the position before it
  std::deque<HostInput> queue_;
  unsigned queuedButtons_ = 0;  // the buttons of the last pointer input queued
  uint8_t queuedShift_ = 0;     // the shift flags last queued
  bool lastIsMove_ = false;     // the last input queued is a pointer input that changed no button

  // What the machine has been given
  int pointerX_ = -1, pointerY_ = -1;
  unsigned buttons_ = 0;
  uint8_t shiftFlags_ = 0;

  // Presenting
  bool displayOpen_ = false;
  uint64_t presentedGeneration_ = 0;
  CursorImage presentedCursor_;
  bool mustPresent_ = false;
  bool presentPending_ = false;  // the frame changed but may not be shown yet
};

}  // namespace machine::host
