// SPDX-License-Identifier: MIT
// The host of the programs in a browser page: the browser's clock, the canvas, pointer and keys of
// the page, and the speaker through WebAudio. The program runs on the page's only thread and is
// suspended (Asyncify) whenever it waits, so the page stays responsive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/host/compose_frame.h"
#include "machine/host/host.h"
#include "machine/host/real_host.h"

namespace machine::host {

class WebHost final : public RealHost {
 public:
  WebHost();

  // Host
  void displayOpened(int width, int height) override;
  void displayClosed() override;
  void speaker(unsigned hz) override;
  void writeStandardOutput(const char* data, size_t size) override;

  // The folder where the page's data package puts the program's own files.
  static constexpr const char* kPackedDataFolder = "/data";
  // Tells the page that the program ended with `status`; the page shows the end.
  static void programEnded(int status);

 private:
  // RealHost
  int64_t elapsed() override;  // µs of the page's clock since the host was made; never goes backwards
  void takeEvents(int64_t t) override;
  bool presentAllowed(int64_t t, bool whole) override;
  void show(const Frame& frame, bool whole, int64_t t) override;
  bool waitIdle(int64_t t, int64_t until, bool forPresent) override;
  void nap(int64_t t, int64_t until, bool forPresent) override;
  bool busyTurn(int64_t t) override;

  void handleEvent(const int32_t* event);
  void saveScreenshot();
  static ColourTable canvasColours(const Frame& frame);
  // Suspends the program for `ms` milliseconds (0: a turn of the browser's event loop; negative: no
  // limit).
  void wait(int ms, int wakeFlags);

  double startMs_ = 0;
  int64_t lastElapsed_ = 0;
  int64_t lastYield_ = 0;  // when the browser last had a turn

  std::vector<uint32_t> shown_;  // what the canvas shows, as canvas pixels
  int shownWidth_ = 0, shownHeight_ = 0;
  CursorImage shownCursor_;     // the cursor the canvas shows
  std::vector<Rect> parts_;     // parts of the picture to send again
  std::vector<int32_t> rects_;  // the parts as the page takes them: x, y, width, height each

  uint8_t lastKeyScan_ = 0;  // scan code of the key whose text comes next
};

}  // namespace machine::host
