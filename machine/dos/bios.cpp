// SPDX-License-Identifier: MIT
#include "machine/dos/bios.h"

#include "machine/dos/pc.h"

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
  return machine.bios().readByte(uint16_t(offset), machine.video().biosMode());
}

uint16_t readWord(Pc& machine, int offset) {
  return uint16_t(readByte(machine, offset) | (readByte(machine, offset + 1) << 8));
}

// A read of the BIOS data area at a real-mode address; memory outside it reads as 0. Reading what was
// read last time finds nothing new (a busy wait on the clock or a shift key).
template <typename Value>
Value peekArea(uint16_t segment, uint16_t offset, Value (*read)(Pc&, int), PollRecord::Source source) {
  Pc& machine = pc();
  int at = areaOffset(segment, offset);
  if (at < 0) {
    machine.enter(true);
    return 0;
  }
  PollRecord& polls = machine.polls();
  machine.enter(polls.repeats(source, uint16_t(at), read(machine, at)));
  if (at + int(sizeof(Value)) > kBiosTickCount && at < kBiosTickCount + 4) machine.clockRead();
  Value value = read(machine, at);
  polls.remember(source, uint16_t(at), value);
  return value;
}

}  // namespace

uint8_t peekb(uint16_t segment, uint16_t offset) {
  return peekArea(segment, offset, readByte, PollRecord::Source::biosByte);
}

uint16_t peek(uint16_t segment, uint16_t offset) {
  return peekArea(segment, offset, readWord, PollRecord::Source::biosWord);
}

}  // namespace dos
