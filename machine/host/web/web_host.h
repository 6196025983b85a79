// The host of the programs in a browser page: the browser's clock, the canvas, pointer and keys of
// the page, and the speaker through WebAudio. The program runs on the page's only thread and is
// suspended (Asyncify) whenever it waits, so the page stays responsive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/host/compose_frame.h"
#include "machine/host/host.h"
#include "machine/host/input_pacing.h"
#include "machine/launch/program_info.h"

namespace machine::host {

class WebHost final : public Host {
 public:
  WebHost();

  // Host
  void attach(Machine* machine) override { machine_ = machine; }
  int64_t now() override { return startOfDay_ + elapsed(); }
  int64_t midnightEpoch() override { return midnightEpoch_; }
  void service(bool idle) override;
  void sleepUntil(int64_t time) override;
  bool mousePresent() override { return true; }
  void displayOpened(int width, int height) override;
  void displayClosed() override;
  void speaker(unsigned hz) override;
  void writeStandardOutput(const char* data, size_t size) override;

 private:
  int64_t elapsed();  // µs of the page's clock since the host was made; never goes backwards
  // Hands the queued page events to the machine; true when any input came.
  bool pumpEvents(int64_t t);
  bool holdingEvents(int64_t t);  // the events behind a button change wait (see ButtonHold)
  // Hands one event to the machine; false when it must wait in event_ for the program to catch up.
  bool handleEvent(int32_t* event, int64_t t);
  void sendModifiers(uint16_t modifiers);
  // Presents the frame when it changed and an animation frame has passed since the last present.
  void presentIfDue();
  void saveScreenshot();
  static ColourTable canvasColours(const Frame& frame);
  // Suspends the program until input, the next timer interrupt, a due present or a held event's
  // release.
  void waitIdle(int64_t t);
  // Suspends the program for `ms` milliseconds (0: a turn of the browser's event loop).
  void wait(int ms, int wakeFlags);

  Machine* machine_ = nullptr;
  int64_t startOfDay_ = 0;  // µs since local midnight when the host was made
  int64_t midnightEpoch_ = 0;
  double startMs_ = 0;
  int64_t lastElapsed_ = 0;
  int64_t lastYield_ = 0;                  // when the browser last had a turn
  int64_t lastTimerWake_ = INT64_MIN / 2;  // when an idle wait last ended for the program's timer

  int64_t nextPump_ = 0;
  ButtonHold buttonHold_;
  IdleRun idleRun_;
  ButtonHold moveHold_;  // a press or release waits until the program has seen the position
  int32_t event_[4] = {};
  bool eventWaiting_ = false;  // event_ holds an event taken from the page and not yet handled

  bool displayOpen_ = false;
  uint64_t presentedGeneration_ = 0;
  CursorImage presentedCursor_;
  bool mustPresent_ = false;     // the canvas needs drawing whatever the frame says
  bool presentPending_ = false;  // the frame changed but no animation frame has passed yet
  std::vector<uint32_t> shown_;  // what the canvas shows, as canvas pixels
  int shownWidth_ = 0, shownHeight_ = 0;
  std::vector<Rect> parts_;     // parts of the picture to send again
  std::vector<int32_t> rects_;  // the parts as the page takes them: x, y, width, height each

  unsigned speakerHz_ = 0;  // 0 while silent
  int64_t speakerStoppedAt_ = INT64_MIN / 2;

  int pointerX_ = -1, pointerY_ = -1;
  unsigned buttons_ = 0;
  uint8_t shiftFlags_ = 0;
  uint8_t lastKeyScan_ = 0;  // scan code of the key whose text comes next
};

// Runs the program on the machine in the page and returns its exit status; the page shows the end.
// The program's own files come from the page's packed data folder, the user's are in the current
// folder.
int runInBrowser(const ProgramInfo& program);

}  // namespace machine::host
