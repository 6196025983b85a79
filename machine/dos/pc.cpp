// SPDX-License-Identifier: MIT
#include "machine/dos/pc.h"

#include <algorithm>
#include <exception>

#include "machine/dos/bios.h"

namespace dos {

namespace {

// Constant-initialised and never destroyed: static objects of a program may still call the machine
// from their destructors after main has returned.
union Holder {
  Pc pc;
  constexpr Holder() : pc() {}
  ~Holder() {}
};

constinit Holder holder;
bool powered = false;

}  // namespace

Pc& pc() {
  if (!powered) {
    powered = true;
    holder.pc.reset(machine::host::current());
  }
  return holder.pc;
}

void biosTimerHandler() {
  pc().advanceClock(1);
}

void mouseDriverEntry() {}

void Pc::reset(machine::host::Host& host) {
  int64_t now = host.now();
  timer_.reset(now);
  bios_.reset(uint32_t(timer_.delivered() % kTicksPerDay));
  keyboard_.clear();
  vectors_.fill(nullptr);
  vectors_[kTimerVector] = &biosTimerHandler;
  if (host.mousePresent()) vectors_[kMouseVector] = &mouseDriverEntry;
  mouse_.reset(mouseScreen());
  mouse_.buttonsChanged(0);
  held_ = false;
  delivering_ = false;
  polls_.clear();
  clockAdvances_ = 0;
  clockReadAt_ = INT64_MIN / 2;
  tickUnread_ = false;
  speakerHz_ = 0;
  handlerNews_ = INT64_MIN / 2;
  news_ = now;
  newsGeneration_ = video_.generation() + mouse_.generation();
  lastChain_ = -1;
  chainInterval_ = 0;
  ending_ = false;
  exitRequested_ = false;
  requestedStatus_ = 0;
}

MouseScreen Pc::mouseScreen() const {
  return {video_.width(), video_.height()};
}

void Pc::enter(bool idle, Ending ending) {
  // A handler's own calls are no news to the host: only what they change (the screen, the speaker)
  // is, and the host sees that itself.
  // A tick the program has not read yet, while it reads the clock, is news for it (a program that
  // has stopped reading it stops reading the clock a tick later).
  if (delivering_) {
    serviceInterruptHost();
  } else {
    if (video_.generation() + mouse_.generation() != newsGeneration_) noteNews();
    serviceHost(idle && !(tickUnread_ && readsClock()));
  }
  deliverInterrupts();
  if (ending == Ending::allowed) endIfRequested();
}

void Pc::serviceHost(bool idle) {
  try {
    host().service(idle);
  } catch (const machine::host::ProgramExit& exit) {
    holdExit(exit.status);
  }
}

void Pc::serviceInterruptHost() {
  try {
    host().serviceInterrupt();
  } catch (const machine::host::ProgramExit& exit) {
    holdExit(exit.status);
  }
}

void Pc::sleepHost(int64_t until) {
  try {
    host().sleepUntil(until);
  } catch (const machine::host::ProgramExit& exit) {
    holdExit(exit.status);
  }
}

// The first request counts; any made once the program is ending change nothing.
void Pc::holdExit(int status) {
  if (ending_ || exitRequested_) return;
  exitRequested_ = true;
  requestedStatus_ = status;
}

// Interrupt handlers never end the program: the call they interrupted does, once they are done.
void Pc::endIfRequested() {
  if (!exitRequested_ || ending_ || delivering_ || std::uncaught_exceptions() > 0) return;
  exitRequested_ = false;
  ending_ = true;
  throw machine::host::ProgramExit{requestedStatus_};
}

void Pc::exitProgram(int status) {
  ending_ = true;
  exitRequested_ = false;
  throw machine::host::ProgramExit{status};
}

bool Pc::programTimerHandler() const {
  InterruptHandler handler = vectors_[kTimerVector];
  return handler != nullptr && handler != &biosTimerHandler;
}

void Pc::deliverInterrupts() {
  if (held_ || delivering_) return;
  int64_t now = host().now();
  if (timer_.pending(now) <= 0) return;
  // Handlers enter the machine themselves (sound, rand...); those calls must not deliver again.
  struct Delivering {
    bool& flag;
    explicit Delivering(bool& f) : flag(f) { flag = true; }
    ~Delivering() { flag = false; }
  } delivering(delivering_);
  const uint64_t seenBefore = video_.generation() + mouse_.generation();
  int64_t calls = 0;
  for (;;) {
    int64_t pending = timer_.pending(now);
    if (pending <= 0 || held_) break;
    if (!programTimerHandler()) {
      // The BIOS's handler only counts: do all due periods at once.
      timer_.markDelivered(pending);
      if (vectors_[kTimerVector] != nullptr) advanceClock(pending);
      break;
    }
    if (calls == kMaxCatchUp) {
      timer_.markDelivered(pending);
      break;
    }
    if (calls == 0 && pending > kMaxCatchUp) timer_.markDelivered(pending - kMaxCatchUp);
    timer_.markDelivered(1);
    ++calls;
    vectors_[kTimerVector]();
  }
  if (video_.generation() + mouse_.generation() != seenBefore) handlerNews_ = now;
}

void Pc::advanceClock(int64_t periods) {
  const bool reading = readsClock();
  bios_.advanceTicks(periods);
  ++clockAdvances_;
  if (reading) tickUnread_ = true;
  if (!delivering_ || !programTimerHandler()) return;
  // The program's handler chains to the BIOS's: when it next will is when the next tick comes.
  const int64_t end = timer_.lastPeriodEnd();
  if (lastChain_ >= 0 && end > lastChain_) chainInterval_ = end - lastChain_;
  lastChain_ = end;
}

void Pc::holdInterrupts(bool held) {
  if (!held && held_ && !delivering_) handlerNews_ = host().now();
  held_ = held;
}

void Pc::noteNews() {
  news_ = host().now();
  newsGeneration_ = video_.generation() + mouse_.generation();
}

void Pc::setSpeaker(unsigned hz) {
  if (hz != speakerHz_) {
    if (delivering_) handlerNews_ = host().now();
    noteNews();
  }
  speakerHz_ = hz;
  host().speaker(hz);
}

// A handler of the program's own may do anything at any interrupt; the BIOS's only counts, which
// matters only to a program that reads the count. A quiet handler of the program's own that chains
// regularly only counts too, at its chains. Ticks of either kind that a quiet program reads come at
// ever longer intervals.
int64_t Pc::nextTimerInterrupt() {
  if (held_ || vectors_[kTimerVector] == nullptr) return INT64_MAX;
  const int64_t next = timer_.nextPeriodEnd();
  const int64_t now = host().now();
  const bool own = programTimerHandler();
  if (own && (now - handlerNews_ < kQuietAfter || chainInterval_ <= 0)) return next;
  // The next tick: the BIOS's next period, or where the quiet handler is expected to chain next.
  // Its periods are handed to it at least once a second, together.
  if (!own && !readsClock()) return INT64_MAX;
  const int64_t tick = own ? std::max(next, lastChain_ + chainInterval_) : next;
  const int64_t latest = own ? next + kQuietAfter : INT64_MAX;
  const int64_t quietFor = now - news_ - kQuietAfter;
  const int64_t wake = quietFor <= 0 ? tick : std::max(tick, now + std::min(quietFor, kQuietAfter));
  return std::min(wake, latest);
}

void Pc::sleepUntil(int64_t time) {
  for (;;) {
    int64_t now = host().now();
    if (now >= time) break;
    int64_t until = time;
    // A program's handler sees every period at its time: wake at each period's end, or, on a host
    // that may pass what the program cannot notice, at the next interrupt it can (a quiet handler's
    // periods then come together).
    if (programTimerHandler() && !held_ && !delivering_) {
      const bool passQuiet = host().sleepsThroughQuietInterrupts();
      until = std::min(time, passQuiet ? nextTimerInterrupt() : timer_.nextPeriodEnd());
      if (until <= now) until = time;
    }
    sleepHost(until);
    deliverInterrupts();
    endIfRequested();
    if (host().now() == now) break;  // a host that cannot let time pass here must not hang the wait
  }
  deliverInterrupts();
}

bool Pc::setVideoMode(uint8_t biosMode) {
  const VideoMode* mode = findVideoMode(biosMode);
  if (mode == nullptr) return false;
  video_.setMode(*mode);
  if (video_.graphicsMode()) {
    host().displayOpened(video_.width(), video_.height());
  } else {
    host().displayClosed();
  }
  return true;
}

void Pc::waitForRetrace() {
  int64_t now = host().now();
  if (video_.inRetrace(now)) return;
  sleepUntil(video_.nextRetrace(now));
}

machine::host::Frame Pc::frame() {
  const VideoMemory& video = video_;
  machine::host::Frame f;
  f.palette = video.palette();
  f.colourMask = video.colourMask();
  // Only a page that is really there is shown.
  bool pageThere = video.visualPage >= 0 && video.visualPage < VideoMemory::kPages &&
                   video.page(video.visualPage) != nullptr;
  if (video.graphicsMode() && pageThere) {
    f.width = video.width();
    f.height = video.height();
    f.pixels = video.visible();
  }
  MouseScreen screen = mouseScreen();
  if (f.width == 0) screen.width = 0;
  f.cursor = mouse_.cursorImage(screen);
  if (!mouseDriverPresent()) f.cursor.visible = f.cursor.shownByDriver = false;
  // Both counters only grow, so their sum changes whenever either does.
  f.generation = video.generation() + mouse_.generation();
  f.changed = video.changedArea();
  return f;
}

void Pc::frameShown() {
  video_.clearChangedArea();
}

void Pc::pointerMoved(int x, int y) {
  mouse_.pointerMoved(x, y, mouseScreen());
  noteNews();
}

void Pc::buttonsChanged(unsigned buttons) {
  mouse_.buttonsChanged(buttons);
  noteNews();
}

void Pc::keyTyped(uint8_t scanCode, uint8_t character) {
  keyboard_.push(scanCode, character);
  noteNews();
}

void Pc::modifiersChanged(uint8_t biosShiftFlags) {
  bios_.setShiftFlags(biosShiftFlags);
  noteNews();
}

}  // namespace dos
