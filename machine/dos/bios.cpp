#include "machine/dos/bios.h"

#include "machine/dos/pc.h"
#include "machine/graphics/video.h"

namespace dos {
namespace {

constexpr uint32_t kAreaStart = uint32_t(kBiosSegment) << 4;
constexpr uint32_t kAreaSize = 256;

// The offset within the BIOS data area of a real-mode address, or -1 outside it (memory this
// machine does not model reads as 0).
int areaOffset(uint16_t segment, uint16_t offset) {
  uint32_t linear = (uint32_t(segment) << 4) + offset;
  if (linear < kAreaStart || linear >= kAreaStart + kAreaSize) return -1;
  return int(linear - kAreaStart);
}

uint8_t readByte(Pc& machine, int offset) {
  if (offset < 0 || offset >= int(kAreaSize)) return 0;
  return machine.bios().readByte(uint16_t(offset), bgi::videoMemory().biosMode);
}

uint16_t readWord(Pc& machine, int offset) {
  return uint16_t(readByte(machine, offset) | (readByte(machine, offset + 1) << 8));
}

}  // namespace

uint8_t peekb(uint16_t segment, uint16_t offset) {
  Pc& machine = pc();
  int at = areaOffset(segment, offset);
  if (at < 0) {
    machine.enter(true);
    return 0;
  }
  // Reading what was read last time finds nothing new (a busy wait on the clock or a shift key).
  int32_t& last = machine.lastByteRead()[at];
  machine.enter(readByte(machine, at) == last);
  uint8_t value = readByte(machine, at);
  last = value;
  return value;
}

uint16_t peek(uint16_t segment, uint16_t offset) {
  Pc& machine = pc();
  int at = areaOffset(segment, offset);
  if (at < 0) {
    machine.enter(true);
    return 0;
  }
  int32_t& last = machine.lastWordRead()[at];
  machine.enter(readWord(machine, at) == last);
  uint16_t value = readWord(machine, at);
  last = value;
  return value;
}

}  // namespace dos
