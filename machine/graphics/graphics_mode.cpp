// Drivers, entering and leaving the graphics modes, and the mode's limits.
#include <cstring>

#include "machine/graphics/default_palette.h"
#include "machine/graphics/drawing_state.h"
#include "machine/graphics/graphics.h"
#include "machine/graphics/text_settings.h"
#include "machine/graphics/video.h"
#include "machine/host/host.h"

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

struct ModeInfo {
  int width, height, bitsPerPixel, frameRate;
  uint8_t biosMode;
};

constexpr ModeInfo kVgaModes[3] = {
    {640, 200, 4, 70, 0x0E},  // VGALO
    {640, 350, 4, 70, 0x10},  // VGAMED
    {640, 480, 4, 60, 0x12},  // VGAHI
};
constexpr ModeInfo kVga256Mode = {320, 200, 8, 70, 0x13};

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

void enterMode(const ModeInfo& m, bool fullPalette) {
  VideoMemory& vm = videoMemory();
  vm.width = m.width;
  vm.height = m.height;
  vm.bitsPerPixel = m.bitsPerPixel;
  vm.biosMode = m.biosMode;
  vm.frameRate = m.frameRate;
  vm.activePage = 0;
  vm.visualPage = 0;
  for (auto& page : vm.pages) page.assign(static_cast<size_t>(m.width) * m.height, 0);
  std::memcpy(vm.palette, fullPalette ? detail::palette256() : detail::palette16(), sizeof vm.palette);
  ++vm.generation;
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
  const ModeInfo* info = nullptr;
  bool full = false;
  if (driver == VGA) {
    if (mode < VGALO || mode > VGAHI) {
      state.error = *graphdriver = grInvalidMode;
      return;
    }
    info = &kVgaModes[mode];
  } else if (isVga256(driver)) {
    if (mode != 0) {
      state.error = *graphdriver = grInvalidMode;
      return;
    }
    info = &kVga256Mode;
    full = true;
  } else {
    state.error = *graphdriver = grInvalidDriver;
    return;
  }
  enterMode(*info, full);
  state.graphicsOn = true;
  state.driver = driver;
  state.mode = mode;
  detail::resetDrawingState();
  detail::resetTextState();
  state.error = grOk;
  *graphdriver = driver;
  *graphmode = mode;
  machine::host::current().displayOpened(info->width, info->height);
}

void closegraph() {
  if (!state.graphicsOn) return;
  VideoMemory& vm = videoMemory();
  vm.width = 0;
  vm.height = 0;
  vm.bitsPerPixel = 0;
  vm.biosMode = 3;
  vm.frameRate = 70;
  vm.activePage = 0;
  vm.visualPage = 0;
  for (auto& page : vm.pages) std::vector<uint8_t>().swap(page);
  ++vm.generation;
  state.graphicsOn = false;
  state.viewport = {0, 0, 0, 0, 0};
  machine::host::current().displayClosed();
}

int graphresult() {
  int e = state.error;
  state.error = grOk;
  return e;
}

int getmaxx() {
  return state.graphicsOn ? videoMemory().width - 1 : 0;
}
int getmaxy() {
  return state.graphicsOn ? videoMemory().height - 1 : 0;
}
int getmaxcolor() {
  return state.graphicsOn ? (1 << videoMemory().bitsPerPixel) - 1 : 0;
}

}  // namespace bgi
