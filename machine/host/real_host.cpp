// SPDX-License-Identifier: MIT
#include "machine/host/real_host.h"

#include <algorithm>

namespace machine::host {

RealHost::RealHost() {
  const LocalDay day = localDayNow();
  startOfDay_ = day.timeOfDay;
  midnightEpoch_ = day.midnightEpoch;
}

void RealHost::service(bool idle) {
  checkQuit();
  const int64_t t = elapsed();
  // After a wake with no input the program soon settles again: a few idle polls in a row with
  // nothing new shown are enough. One that draws while it polls is at work and gets the whole run.
  if (idle && idleRun_.afterWake() && machine_ != nullptr) {
    const uint64_t generation = machine_->frame().generation;
    if (generation != settledGeneration_) {
      settledGeneration_ = generation;
      idleRun_.shown();
    }
  }
  const bool block = idleRun_.service(idle, t);
  if (block) {
    buttonHold_.programIdle(t);
    moveHold_.programIdle(t);
    // What the program drew before it went idle is shown (or its present is waited for) first.
    presentIfDue(t);
    const bool events = waitForNews(t);
    const int64_t after = elapsed();
    if (pump(after, events)) {
      idleRun_.end();
    } else {
      idleRun_.woke();
    }
    presentIfDue(after);
    afterWait(after);
  } else {
    if (t >= nextPump_) {
      if (pump(t)) idleRun_.end();
      presentIfDue(t);
    }
    if (busyTurn(t)) {
      if (pump(elapsed())) idleRun_.end();
      presentIfDue(elapsed());
    }
  }
  checkQuit();
}

// Nothing new for a while: block until input, the next timer interrupt the program can notice, a
// due present, the end of a hold on queued input, or the host's own work.
bool RealHost::waitForNews(int64_t t) {
  int64_t until = ownWake(t);
  if (machine_ != nullptr) {
    const int64_t timer = machine_->nextTimerInterrupt();
    if (timer != INT64_MAX) until = std::min(until, timer - startOfDay_);
  }
  if (!queue_.empty()) until = std::min({until, buttonHold_.lookAgain(t), moveHold_.lookAgain(t)});
  return waitIdle(t, until, presentPending_);
}

void RealHost::sleepUntil(int64_t time) {
  const int64_t target = time - startOfDay_;
  for (;;) {
    checkQuit();
    int64_t t = elapsed();
    if (t >= nextPump_) {
      pump(t);
      presentIfDue(t);
      checkQuit();
      t = elapsed();
    } else if (presentPending_) {
      presentIfDue(t);
      t = elapsed();
    }
    if (target - t <= 0) return;
    nap(t, target, presentPending_);
  }
}

void RealHost::queuePointer(int x, int y, unsigned buttons) {
  // A move after a move replaces it: the program sees only where the pointer is when it looks.
  if (!queue_.empty() && lastIsMove_ && buttons == queuedButtons_) {
    queue_.back().x = x;
    queue_.back().y = y;
    return;
  }
  HostInput in;
  in.kind = HostInput::Kind::pointer;
  in.x = x;
  in.y = y;
  in.buttons = buttons;
  lastIsMove_ = buttons == queuedButtons_;
  queuedButtons_ = buttons;
  queue_.push_back(in);
}

void RealHost::queueKey(uint8_t scanCode, uint8_t character) {
  if (queue_.size() >= kMostQueued) return;  // as a full keyboard buffer drops keys
  HostInput in;
  in.kind = HostInput::Kind::key;
  in.scanCode = scanCode;
  in.character = character;
  lastIsMove_ = false;
  queue_.push_back(in);
}

void RealHost::queueModifiers(uint8_t shiftFlags) {
  if (shiftFlags == queuedShift_) return;
  HostInput in;
  in.kind = HostInput::Kind::modifiers;
  in.shiftFlags = shiftFlags;
  queuedShift_ = shiftFlags;
  lastIsMove_ = false;
  queue_.push_back(in);
}

bool RealHost::holding(int64_t t) {
  return buttonHold_.holding(t, machine_ != nullptr ? machine_->buttonReads() : 0);
}

bool RealHost::pump(int64_t t, bool look) {
  nextPump_ = t + kPumpInterval;
  if (look) takeEvents(t);
  if (machine_ == nullptr) {
    queue_.clear();
    return false;
  }
  bool input = false;
  // A press and its release may come in one batch (a quick click): each button state waits until the
  // program has seen it, and so does the position a press or release comes with.
  while (!queue_.empty() && !holding(t)) {
    const HostInput& in = queue_.front();
    switch (in.kind) {
      case HostInput::Kind::pointer:
        if (!displayOpen_) break;
        if (in.x != pointerX_ || in.y != pointerY_) {
          pointerX_ = in.x;
          pointerY_ = in.y;
          machine_->pointerMoved(in.x, in.y);
          moveHold_.changed(t, machine_->buttonReads());
          input = true;
        }
        if (in.buttons == buttons_) break;
        if (moveHold_.holding(t, machine_->buttonReads())) return input;
        buttons_ = in.buttons;
        machine_->buttonsChanged(buttons_);
        buttonHold_.changed(t, machine_->buttonReads());
        input = true;
        break;
      case HostInput::Kind::key:
        machine_->keyTyped(in.scanCode, in.character);
        input = true;
        break;
      case HostInput::Kind::modifiers:
        if (in.shiftFlags == shiftFlags_) break;
        shiftFlags_ = in.shiftFlags;
        machine_->modifiersChanged(shiftFlags_);
        input = true;
        break;
    }
    queue_.pop_front();
  }
  return input;
}

void RealHost::presentIfDue(int64_t t) {
  if (!displayOpen_ || machine_ == nullptr) return;
  const Frame frame = machine_->frame();
  const bool changed =
      mustPresent_ || frame.generation != presentedGeneration_ || !sameCursor(frame.cursor, presentedCursor_);
  if (!changed) {
    presentPending_ = false;
    return;
  }
  if (!presentAllowed(t, mustPresent_)) {
    presentPending_ = true;
    return;
  }
  show(frame, mustPresent_, t);
  machine_->frameShown();
  presentedGeneration_ = frame.generation;
  presentedCursor_ = frame.cursor;
  mustPresent_ = false;
  presentPending_ = false;
}

void RealHost::displayShown(bool open) {
  displayOpen_ = open;
  if (open) {
    mustPresent_ = true;
    pointerX_ = pointerY_ = -1;
  } else {
    presentPending_ = false;
  }
}

}  // namespace machine::host
