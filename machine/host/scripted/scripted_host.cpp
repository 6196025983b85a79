// SPDX-License-Identifier: MIT
#include "machine/host/scripted/scripted_host.h"

#include <cstdio>

namespace machine::host {

ScriptedHost::ScriptedHost(int64_t startTime) : now_(startTime) {}

void ScriptedHost::attach(Machine* machine) {
  machine_ = machine;
}

void ScriptedHost::runHook() {
  if (inHook_ || !onService_) return;
  // Cleared on the way out even when the hook throws to end the program.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{inHook_};
  inHook_ = true;
  onService_();
}

void ScriptedHost::checkQuit() {
  if (!quitRequested_ || inHook_) return;
  quitRequested_ = false;
  throw ProgramExit{0};
}

void ScriptedHost::service(bool) {
  activity_.fetch_add(1, std::memory_order_relaxed);
  if (inHook_) return;  // input handed over by the hook must not move the clock under it
  now_ += kStep;
  ++serviceCount_;
  runHook();
  checkQuit();
}

void ScriptedHost::sleepUntil(int64_t time) {
  activity_.fetch_add(1, std::memory_order_relaxed);
  if (inHook_) return;
  // Stop at each wake time on the way so the hook sees the clock pass through it.
  while (wakeTime_ > now_ && wakeTime_ < time) {
    now_ = wakeTime_;
    runHook();
    checkQuit();
  }
  if (time > now_) now_ = time;
  runHook();
  checkQuit();
}

void ScriptedHost::displayOpened(int width, int height) {
  displayOpen_ = true;
  displayWidth_ = width;
  displayHeight_ = height;
}

void ScriptedHost::displayClosed() {
  displayOpen_ = false;
}

void ScriptedHost::speaker(unsigned hz) {
  if (hz == speakerHz_) return;
  speakerHz_ = hz;
  speakerLog_.push_back({now_, hz});
}

void ScriptedHost::writeStandardOutput(const char* data, size_t size) {
  stdout_.append(data, size);
  std::fwrite(data, 1, size, stdout);
  std::fflush(stdout);
}

void ScriptedHost::writeStandardError(const char* data, size_t size) {
  stderr_.append(data, size);
  Host::writeStandardError(data, size);
}

void ScriptedHost::movePointer(int x, int y) {
  if (machine_) machine_->pointerMoved(x, y);
}

void ScriptedHost::setButtons(unsigned buttons) {
  if (machine_) machine_->buttonsChanged(buttons);
}

void ScriptedHost::typeKey(uint8_t scanCode, uint8_t character) {
  if (machine_) machine_->keyTyped(scanCode, character);
}

void ScriptedHost::setModifiers(uint8_t biosShiftFlags) {
  if (machine_) machine_->modifiersChanged(biosShiftFlags);
}

Frame ScriptedHost::frame() const {
  return machine_ ? machine_->frame() : Frame{};
}

}  // namespace machine::host
