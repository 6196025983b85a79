// SPDX-License-Identifier: MIT
#include "machine/dos/bios_data_area.h"

#include "machine/dos/bios.h"

namespace dos {

void BiosDataArea::reset(uint32_t ticks) {
  // The remainder keeps the count below kTicksPerDay, as advanceTicks also does.
  ticks_ = ticks % kTicksPerDay;
  midnight_ = 0;
  shiftFlags_ = 0;
}

void BiosDataArea::advanceTicks(int64_t periods) {
  if (periods <= 0) return;
  int64_t total = int64_t(ticks_) + periods;
  // The flag stays set until reset, however many days pass: a count of 1573039 advanced by 2 gives
  // 1 with the flag at 1.
  if (total >= kTicksPerDay) midnight_ = 1;
  ticks_ = uint32_t(total % kTicksPerDay);
}

uint8_t BiosDataArea::readByte(uint16_t offset, uint8_t videoMode) const {
  if (offset >= kBiosTickCount && offset < kBiosTickCount + 4) {
    // The lowest byte comes first: offset 0x6E shifts by 16 and yields bits 16 to 23.
    return uint8_t(ticks_ >> (8 * (offset - kBiosTickCount)));
  }
  switch (offset) {
    case kBiosShiftFlags:
      return shiftFlags_;
    case kBiosVideoMode:
      return videoMode;
    case kMidnightFlag:
      return midnight_;
    default:
      return 0;
  }
}

}  // namespace dos
