// SPDX-License-Identifier: MIT
// How the real hosts pace a polling program: when a run of polls that find nothing new is long
// enough to block on, and how long the input behind a button change waits so that the program sees
// every button state, even of the quickest click.
#pragma once

#include <cstdint>

namespace machine::host {

// A run of services that found nothing new for the program.
class IdleRun {
 public:
  static constexpr int kCallsBeforeWaiting = 100;
  static constexpr int64_t kTimeBeforeWaiting = 2000;  // µs
  static constexpr int kCallsAfterWake = 8;

  // Counts one service at host time `t` (µs). True when the host may block: the run has gone on for
  // kCallsBeforeWaiting services or kTimeBeforeWaiting, or, after a wake (see woke), the program has
  // settled. A polling loop makes a handful of calls a pass, so a short burst of work (a clock tick)
  // costs little spinning.
  bool service(bool idle, int64_t t);
  // Input came: the run starts again.
  void end() {
    restart();
    afterWake_ = false;
  }
  // The host woke from a block with no input for the program (a timer interrupt, a present, a hold's
  // end). The program handles what came (reads a tick, draws a frame) and is back where it was: from
  // now on, until input comes, kCallsAfterWake idle services in a row with nothing new shown are
  // enough.
  void woke() {
    afterWake_ = true;
    settled_ = 0;
  }
  bool afterWake() const { return afterWake_; }
  // The program showed something new: it has not settled yet.
  void shown() { settled_ = 0; }

 private:
  // The program was at work: a new run begins with its next idle service.
  void restart() {
    since_ = -1;
    calls_ = 0;
    settled_ = 0;
  }

  int64_t since_ = -1;      // start of the run, -1 when not idle
  int calls_ = 0;           // length of the run (counted up to the threshold)
  bool afterWake_ = false;  // woken with no input, and no input since
  int settled_ = 0;         // idle services in a row since something was last shown, after a wake
};

// The input behind a change (a button, the pointer's position) waits at least kShortest, and until
// the program has read the mouse after that; when the program polls without reading it, at most
// kLongest more. A read within kShortest does not count: it may be a look at the position only
// before a sleep (an animation that checks the pointer, then waits for the retrace), after which the
// program's own test of the button would find the next state. A program that is busy or asleep keeps
// the input waiting, however long that takes, so that a loaded computer loses no click.
class ButtonHold {
 public:
  static constexpr int64_t kShortest = 10000;  // µs each state stays before the next change
  static constexpr int64_t kLongest = 250000;  // µs of idle polls a state waits for the program to read it

  // A change went to the machine at `t`, when the program had read the mouse `reads` times.
  void changed(int64_t t, uint64_t reads) {
    held_ = true;
    until_ = t + kShortest;
    readsAtChange_ = reads;
    settled_ = false;
    idleSince_ = -1;
  }
  // The program found nothing new for a while (the host is about to block) at `t`.
  void programIdle(int64_t t) {
    if (held_ && idleSince_ < 0) idleSince_ = t;
  }
  // True while the input behind the change must wait, the program having read the mouse `reads`
  // times by now. The first look after kShortest counts the reads from there.
  bool holding(int64_t t, uint64_t reads) {
    if (!held_) return false;
    if (t < until_) return true;
    if (!settled_) {
      settled_ = true;
      readsAtChange_ = reads;
    }
    if (reads != readsAtChange_) return false;
    return idleSince_ < 0 || t < idleSince_ + kLongest;
  }
  // When a host waiting for the hold to end should look again.
  int64_t lookAgain(int64_t t) const { return until_ > t + 1000 ? until_ : t + 1000; }

 private:
  bool held_ = false;  // a change has been made
  int64_t until_ = 0;
  uint64_t readsAtChange_ = 0;  // the reads at the change, then at the first look after kShortest
  bool settled_ = false;        // kShortest has passed and the reads are counted from then
  int64_t idleSince_ = -1;      // first idle moment since the change, -1 before
};

}  // namespace machine::host
