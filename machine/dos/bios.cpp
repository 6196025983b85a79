#include "machine/dos/bios.h"

#include <array>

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

// The last value read at each offset, one table for byte reads and one for word reads.
using LastReads = std::array<int32_t, 256>& (Pc::*)();

// A read of the BIOS data area at a real-mode address; memory outside it reads as 0. Reading what was
// read last time finds nothing new (a busy wait on the clock or a shift key).
template <typename Value>
Value peekArea(uint16_t segment, uint16_t offset, Value (*read)(Pc&, int), LastReads lastReads) {
  Pc& machine = pc();
  int at = areaOffset(segment, offset);
  if (at < 0) {
    machine.enter(true);
    return 0;
  }
  int32_t& last = (machine.*lastReads)()[at];
  machine.enter(read(machine, at) == last);
  Value value = read(machine, at);
  last = value;
  return value;
}

}  // namespace

uint8_t peekb(uint16_t segment, uint16_t offset) {
  return peekArea(segment, offset, readByte, &Pc::lastByteRead);
}

uint16_t peek(uint16_t segment, uint16_t offset) {
  return peekArea(segment, offset, readWord, &Pc::lastWordRead);
}

}  // namespace dos
