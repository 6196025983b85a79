// SPDX-License-Identifier: MIT
/// \file
/// The one door between the emulated PC and the real computer: time, sleeping, input, the presented
/// frame and the speaker. Everything above the host is deterministic once a host is chosen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "machine/host/changed_area.h"

namespace machine::host {

/// The mouse cursor the host draws over the presented page, from the driver's masks.
struct CursorImage {
  bool visible = false;  ///< false while the cursor is hidden
  /// The mouse driver's own state: shown by its show counter, also in text mode, where nothing is
  /// drawn (visible is then false).
  bool shownByDriver = false;
  /// @{ Screen pixel under the hot spot.
  int x = 0, y = 0;
  /// @}
  /// @{ The hot spot within the 16x16 shape.
  int hotX = 0, hotY = 0;
  /// @}
  uint16_t screenMask[16] = {};  ///< ANDed into the screen; bit 15 is the leftmost pixel of a row
  uint16_t cursorMask[16] = {};  ///< XORed into the screen, the same way
};

/// Whether two cursors look the same on the screen.
inline bool sameCursor(const CursorImage& a, const CursorImage& b) {
  if (a.visible != b.visible) return false;
  if (!a.visible) return true;
  for (int row = 0; row < 16; ++row) {
    if (a.screenMask[row] != b.screenMask[row] || a.cursorMask[row] != b.cursorMask[row]) return false;
  }
  return a.x == b.x && a.y == b.y && a.hotX == b.hotX && a.hotY == b.hotY;
}

/// One palette entry, 8 bits per channel.
struct Rgb8 {
  /// @{ Red, green and blue, 0-255.
  uint8_t r, g, b;
  /// @}
};

/// What the user sees: the visible page through its palette, with the mouse cursor drawn over it.
struct Frame {
  /// @{ Size in pixels; 0 in text mode.
  int width = 0, height = 0;
  /// @}
  const uint8_t* pixels = nullptr;  ///< colour numbers, row by row
  const Rgb8* palette = nullptr;    ///< 256 entries
  uint8_t colourMask = 0x0F;        ///< 0x0F in the 16-colour modes, 0xFF in the 256-colour mode
  CursorImage cursor;               ///< the cursor to draw over the page
  uint64_t generation = 0;          ///< changes whenever the picture may have changed (page, palette, cursor)
  /// The part of the page (not the cursor) that changed since the host last called
  /// Machine::frameShown().
  ChangedArea changed;
};

/// Builds the picture the user sees, one 0xAARRGGBB word per pixel (width * height words). The cursor
/// is applied to colour numbers: screen mask ANDed, cursor mask XORed (with colour 15 for white).
void composeFrame(const Frame& frame, uint32_t* out);
/// The colour number the user sees at (x, y), by the same rule: the page's colour, changed by the
/// cursor's masks where the cursor covers the point. -1 outside the picture (and in text mode).
int seenColour(const Frame& frame, int x, int y);

/// Implemented by the machine: where the host gets the frame and sends the input. (The session
/// recorder stands between a host and the machine and passes every operation of Machine and Host
/// on: a new one needs passing on there too.)
class Machine {
 public:
  virtual ~Machine() = default;
  virtual Frame frame() = 0;  ///< the picture to present now
  /// The host has shown the frame: its changed area starts again from nothing.
  virtual void frameShown() {}
  virtual void pointerMoved(int x, int y) = 0;                     ///< screen pixels of the current mode
  virtual void buttonsChanged(unsigned buttons) = 0;               ///< bit 0 left, 1 right, 2 middle
  virtual void keyTyped(uint8_t scanCode, uint8_t character) = 0;  ///< character 0 for extended keys
  virtual void modifiersChanged(uint8_t biosShiftFlags) = 0;  ///< bit 0 right Shift, 1 left, 2 Ctrl, 3 Alt
  /// How many times the program has read the buttons so far (mouse function 3): a host that receives
  /// a press and its release together holds the release until the program has seen the press.
  virtual uint64_t buttonReads() { return 0; }
  /// Host time (µs, as Host::now) of the next timer interrupt the program can notice: each one while a
  /// timer handler of its own is installed, the next BIOS clock tick while it reads the clock. A host
  /// that blocks while the program is idle wakes by then; INT64_MAX when there is none (only input can
  /// change what the program sees).
  virtual int64_t nextTimerInterrupt() { return INT64_MAX; }
};

/// Ends the program with a status: thrown by the machine's exit service (and by a host on a quit
/// request) and caught by the machine's program runner.
struct ProgramExit {
  int status;  ///< the program's exit status
};

/// The real computer as the machine sees it. The SDL host opens a window; the scripted host runs
/// headless on a virtual clock for tests.
class Host {
 public:
  virtual ~Host() = default;
  /// Called once before the program's entry runs.
  virtual void attach(Machine* machine) = 0;
  /// Microseconds since local midnight of the day the program started; never goes backwards.
  virtual int64_t now() = 0;
  /// Seconds since the epoch at local midnight of the day the program started (for the run time's
  /// time(); a scripted host gives a fixed day).
  virtual int64_t midnightEpoch() = 0;
  /// Called at every call the program makes into the machine. `idle` is true when the call found
  /// nothing new for the program, so the host may yield the processor.
  virtual void service(bool idle) = 0;
  /// Called instead of service at every call a timer interrupt handler makes into the machine. The
  /// call is no news for the program, and the host must not block in it (the handler would run late).
  virtual void serviceInterrupt() { service(true); }
  /// Returns once now() has reached `time` (delays, retrace waits).
  virtual void sleepUntil(int64_t time) = 0;
  /// Whether a sleep may pass the timer interrupts the program cannot notice
  /// (Machine::nextTimerInterrupt), to have them handed over together when it ends, as after an idle
  /// wait: a real clock runs on meanwhile, and the host wakes less often. A scripted clock steps
  /// through every interrupt at its time.
  virtual bool sleepsThroughQuietInterrupts() { return false; }
  virtual bool mousePresent() = 0;                        ///< whether the mouse driver answers its reset
  virtual void displayOpened(int width, int height) = 0;  ///< initgraph
  virtual void displayClosed() = 0;                       ///< closegraph
  virtual void speaker(unsigned hz) = 0;                  ///< 0 silences the speaker
  /// The program's standard output, unchanged (the real host writes it to stdout at once).
  virtual void writeStandardOutput(const char* data, size_t size) = 0;
  /// The program's standard error, unchanged; written to the process's stderr at once unless a host
  /// does otherwise.
  virtual void writeStandardError(const char* data, size_t size);
};

/// The local day at this moment, as the real hosts start their clocks from it.
struct LocalDay {
  int64_t timeOfDay;      ///< µs since local midnight, to the whole second
  int64_t midnightEpoch;  ///< seconds since the epoch at that midnight
};
LocalDay localDayNow();  ///< the local day and time of day now

/// The host in use. Before one is installed a headless host with a real clock serves (build tools).
Host& current();
void install(Host* host);  ///< makes `host` the one in use; null goes back to the default one

}  // namespace machine::host
