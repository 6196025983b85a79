// SPDX-License-Identifier: MIT
/// \file
/// The headless host of tests and of the replay tool: a virtual clock, scripted input, readable pages
/// and a log of the speaker. It never sleeps for real, so the same input always gives the same pages.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "machine/host/host.h"

namespace machine::host {

/// The headless host: virtual clock, scripted input, inspectable pages, a log of the speaker.
class ScriptedHost final : public Host {
 public:
  static constexpr int64_t kStep = 20;                           ///< µs of virtual time per machine call
  static constexpr int64_t kEightOClock = 8LL * 3600 * 1000000;  ///< default time of day at start
  static constexpr int64_t kMidnightEpoch = 946684800;           ///< the scripted day: 2000-01-01

  /// The clock starts at `startTime`, µs after midnight of the scripted day.
  explicit ScriptedHost(int64_t startTime = kEightOClock);

  // Host
  void attach(Machine* machine) override;
  int64_t now() override { return now_; }
  int64_t midnightEpoch() override { return midnightEpoch_; }
  void service(bool idle) override;
  void sleepUntil(int64_t time) override;
  bool mousePresent() override { return mousePresent_; }
  void displayOpened(int width, int height) override;
  void displayClosed() override;
  void speaker(unsigned hz) override;
  /// Passed to the real stdout unchanged, and kept for inspection.
  void writeStandardOutput(const char* data, size_t size) override;
  const std::string& standardOutput() const { return stdout_; }  ///< all of it so far
  /// Passed to the real stderr unchanged, and kept for inspection.
  void writeStandardError(const char* data, size_t size) override;
  const std::string& standardError() const { return stderr_; }  ///< all of it so far

  /// @{ Scripted input, handed to the machine at once.
  void setMousePresent(bool present) { mousePresent_ = present; }
  void movePointer(int x, int y);
  void setButtons(unsigned buttons);  ///< bit 0 left, 1 right, 2 middle
  void typeKey(uint8_t scanCode, uint8_t character);
  void setModifiers(uint8_t biosShiftFlags);
  /// @}
  void setMidnightEpoch(int64_t seconds) { midnightEpoch_ = seconds; }  ///< the scripted day
  /// A quit request, as from closing the window: the program ends with status 0 at its next call into
  /// the machine (from the service hook: as that call returns).
  void requestQuit() { quitRequested_ = true; }
  /// Lets virtual time pass without the program running (for tests between calls).
  void advance(int64_t micros) { now_ += micros; }

  /// Called at every service() after the clock has advanced: the replay tool runs its scenario from
  /// here, and unit tests use it to change the input while the code under test waits.
  /// It runs only when the clock has moved: after each service(), and during a long sleepUntil() at the
  /// wake time (below) and at the sleep's end. It never runs re-entrantly: machine calls made from
  /// inside it neither move the clock nor run it again.
  void setOnService(std::function<void()> hook) { onService_ = std::move(hook); }
  /// The next virtual time at which the hook wants to run even if the program is asleep then: a sleep
  /// through it stops there, runs the hook, and goes on. Past times are ignored; kNever for none.
  static constexpr int64_t kNever = INT64_MAX;
  void setWakeTime(int64_t time) { wakeTime_ = time; }  ///< sets that time

  /// Each service() or sleepUntil() call counts: a watchdog on another thread reads this to notice a
  /// program that has stopped calling into the machine.
  uint64_t activity() const { return activity_.load(std::memory_order_relaxed); }

  /// The speaker's changes in order; a call that leaves the frequency as it was is not recorded.
  struct SpeakerChange {
    int64_t time;  ///< host time of the change
    unsigned hz;   ///< 0: off
  };
  const std::vector<SpeakerChange>& speakerLog() const { return speakerLog_; }  ///< the changes so far
  bool displayOpen() const { return displayOpen_; }  ///< between initgraph and closegraph
  /// @{ Size of the display the program opened last.
  int displayWidth() const { return displayWidth_; }
  int displayHeight() const { return displayHeight_; }
  /// @}
  uint64_t serviceCount() const { return serviceCount_; }  ///< service() calls so far
  Machine* machine() const { return machine_; }            ///< the attached machine, null before

  /// What the user would see (page, palette, cursor).
  Frame frame() const;

 private:
  void runHook();
  void checkQuit();

  Machine* machine_ = nullptr;
  int64_t now_;
  int64_t midnightEpoch_ = kMidnightEpoch;
  bool quitRequested_ = false;
  bool mousePresent_ = true;
  bool displayOpen_ = false;
  int displayWidth_ = 0, displayHeight_ = 0;
  uint64_t serviceCount_ = 0;
  bool inHook_ = false;
  int64_t wakeTime_ = kNever;
  std::atomic<uint64_t> activity_{0};
  std::function<void()> onService_;
  unsigned speakerHz_ = 0;
  std::vector<SpeakerChange> speakerLog_;
  std::string stdout_;
  std::string stderr_;
};

}  // namespace machine::host
