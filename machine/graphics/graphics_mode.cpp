// SPDX-License-Identifier: MIT
// Drivers, entering and leaving the graphics modes, and the mode's limits.
#include <cstring>

#include "machine/dos/pc.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"
#include "machine/graphics/text_settings.h"

namespace bgi {

const DriverImage EGAVGA_driver = {"EGAVGA"};
const DriverImage VGA256_driver = {"VGA256"};

namespace {

using detail::state;

// Numbers below this belong to the built-in drivers; installed drivers count up from it.
constexpr int kFirstUserDriver = 10;
constexpr int kMaxUserDrivers = 10;

struct UserDriver {
  char name[9];  // DOS driver names have at most 8 characters
  int (*detect)();
};

UserDriver userDrivers[kMaxUserDrivers] = {};
int userDriverCount = 0;

// The BIOS video modes the drivers' modes set.
constexpr uint8_t kVgaModes[3] = {
    0x0E,  // VGALO: 640x200
    0x10,  // VGAMED: 640x350
    0x12,  // VGAHI: 640x480
};
constexpr uint8_t kVga256Mode = 0x13;  // 320x200 in 256 colours

int findUserDriver(const char* name) {
  for (int i = 0; i < userDriverCount; ++i)
    if (std::strncmp(userDrivers[i].name, name, sizeof userDrivers[i].name - 1) == 0)
      return kFirstUserDriver + i;
  return -1;
}

bool isVga256(int driver) {
  int i = driver - kFirstUserDriver;
  return i >= 0 && i < userDriverCount && std::strcmp(userDrivers[i].name, "VGA256") == 0;
}

}  // namespace

int registerbgidriver(const DriverImage* driver) {
  if (driver == &EGAVGA_driver) return VGA;
  if (driver == &VGA256_driver) {
    // Registering the image installs it under its name if the program has not done so.
    int n = findUserDriver("VGA256");
    return n >= 0 ? n : installuserdriver(VGA256_driver.name, nullptr);
  }
  state.error = grInvalidDriver;
  return grInvalidDriver;
}

int installuserdriver(const char* name, int (*detect)()) {
  if (name == nullptr) return grInvalidDriver;
  int n = findUserDriver(name);
  if (n >= 0) {
    if (detect != nullptr) userDrivers[n - kFirstUserDriver].detect = detect;
    return n;
  }
  if (userDriverCount == kMaxUserDrivers) {
    state.error = grError;
    return grError;
  }
  UserDriver& d = userDrivers[userDriverCount];
  std::strncpy(d.name, name, sizeof d.name - 1);
  d.name[sizeof d.name - 1] = '\0';
  d.detect = detect;
  return kFirstUserDriver + userDriverCount++;
}

void initgraph(int* graphdriver, int* graphmode, const char*) {
  if (graphdriver == nullptr || graphmode == nullptr) {
    state.error = grError;
    return;
  }
  int driver = *graphdriver;
  int mode = *graphmode;
  if (driver == DETECT) {
    driver = VGA;
    mode = VGAHI;
    for (int i = 0; i < userDriverCount; ++i) {
      int found = userDrivers[i].detect != nullptr ? userDrivers[i].detect() : -1;
      if (found >= 0) {
        driver = kFirstUserDriver + i;
        mode = found;
        break;
      }
    }
  }
  uint8_t biosMode = 0;
  if (driver == VGA) {
    if (mode < VGALO || mode > VGAHI) {
      state.error = *graphdriver = grInvalidMode;
      return;
    }
    biosMode = kVgaModes[mode];
  } else if (isVga256(driver)) {
    if (mode != 0) {
      state.error = *graphdriver = grInvalidMode;
      return;
    }
    biosMode = kVga256Mode;
  } else {
    state.error = *graphdriver = grInvalidDriver;
    return;
  }
  // The PC enters the mode and opens the host's display for it.
  dos::pc().setVideoMode(biosMode);
  state.graphicsOn = true;
  state.driver = driver;
  state.mode = mode;
  detail::resetDrawingState();
  detail::resetTextState();
  state.error = grOk;
  *graphdriver = driver;
  *graphmode = mode;
}

void closegraph() {
  if (!state.graphicsOn) return;
  state.graphicsOn = false;
  state.viewport = {0, 0, 0, 0, 0};
  dos::pc().setVideoMode(dos::VideoMemory::kTextMode);
}

int graphresult() {
  int e = state.error;
  state.error = grOk;
  return e;
}

int getmaxx() {
  return state.graphicsOn ? dos::pc().video().width() - 1 : 0;
}
int getmaxy() {
  return state.graphicsOn ? dos::pc().video().height() - 1 : 0;
}
int getmaxcolor() {
  return state.graphicsOn ? (1 << dos::pc().video().bitsPerPixel()) - 1 : 0;
}

}  // namespace bgi
