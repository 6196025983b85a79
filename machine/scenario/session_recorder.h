// SPDX-License-Identifier: MIT
// Records a session's input as a scenario that the replay tool runs to the same screens: it stands
// between the machine and a host, passes everything on, and writes each input with the machine time
// at which the machine got it (`at MS COMMAND`, counted from the program's first call).
//
// The program sees time only through the machine, so the same input at the same machine times gives
// the same run. A pointer move is written only once the program has read the mouse after it (or the
// cursor showed or hid on it), so a recording holds no more moves than the program polled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "machine/host/host.h"
#include "machine/scenario/recording_file.h"

namespace machine::scenario {

class SessionRecorder final : public host::Host, public host::Machine {
 public:
  // `header`: the first comment line (program, version); `stoppedBySignal` tells a quit request
  // from a signal (the recording stops) from one from the window (the window closed: input).
  SessionRecorder(host::Host& host, std::string header, std::function<bool()> stoppedBySignal = {});

  // Creates the recording's temporary file; false, with the reason, when it cannot.
  bool open(const std::string& path, std::string* error);
  // Ends the recording: `expect exit STATUS` when the program ended, then the file takes its name.
  // False, with the reason, when the file could not be completed.
  bool finish(int status, std::string* error);
  // A write that failed while the program ran (the recording then stopped), or "".
  const std::string& writeError() const { return writeError_; }

  // Host: passed on to the host being recorded.
  void attach(host::Machine* machine) override;
  int64_t now() override { return host_.now(); }
  int64_t midnightEpoch() override { return host_.midnightEpoch(); }
  void service(bool idle) override;
  void serviceInterrupt() override;
  void sleepUntil(int64_t time) override;
  bool sleepsThroughQuietInterrupts() override { return host_.sleepsThroughQuietInterrupts(); }
  bool mousePresent() override { return host_.mousePresent(); }
  void displayOpened(int width, int height) override { host_.displayOpened(width, height); }
  void displayClosed() override { host_.displayClosed(); }
  void speaker(unsigned hz) override { host_.speaker(hz); }
  void writeStandardOutput(const char* data, size_t size) override { host_.writeStandardOutput(data, size); }
  void writeStandardError(const char* data, size_t size) override { host_.writeStandardError(data, size); }

  // Machine: the host's input, written and passed on to the machine.
  host::Frame frame() override { return machine_->frame(); }
  void frameShown() override { machine_->frameShown(); }
  void pointerMoved(int x, int y) override;
  void buttonsChanged(unsigned buttons) override;
  void keyTyped(uint8_t scanCode, uint8_t character) override;
  void modifiersChanged(uint8_t biosShiftFlags) override;
  uint64_t buttonReads() override { return machine_->buttonReads(); }
  int64_t nextTimerInterrupt() override { return machine_->nextTimerInterrupt(); }

 private:
  void start();
  void programCalled();
  template <class Call>
  void passOn(const Call& call);
  void quitTaken();
  // Writes `at TIME COMMAND` for input that reached the machine now.
  void input(const std::string& command);
  void writeAt(int64_t time, const std::string& command);
  void write(const std::string& line);
  void writeMove();  // the pending move, if any
  bool cursorShown();

  host::Host& host_;
  host::Machine* machine_ = nullptr;
  std::string header_;
  std::function<bool()> stoppedBySignal_;
  RecordingFile file_;
  std::string writeError_;
  bool started_ = false;
  bool inputEnded_ = false;  // a quit request was taken
  bool stopped_ = false;     // nothing more is written
  int64_t origin_ = 0;       // host time of the program's first call
  int64_t lastTime_ = 0;     // machine time of the last line written

  // A move the machine has and the recording has not yet written.
  bool movePending_ = false;
  int moveX_ = 0, moveY_ = 0;
  int64_t moveTime_ = 0;
  uint64_t readsAtMove_ = 0;

  unsigned buttons_ = 0;
  uint8_t modifiers_ = 0;
};

}  // namespace machine::scenario
