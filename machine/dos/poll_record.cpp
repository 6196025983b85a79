// SPDX-License-Identifier: MIT
#include "machine/dos/poll_record.h"

namespace dos {

// Keeps the latest answer for each poll slot in one flat array: repeats compares against it and
// remember overwrites it, both finding the index through slot.
void PollRecord::clear() {
  answers_.fill(kNone);
}

size_t PollRecord::slot(Source source, uint16_t at) {
  switch (source) {
    case Source::biosByte:
      // Only the low byte of the offset counts: 0x6C and 0x16C share slot 109.
      return 1 + (at & 0xFF);
    case Source::biosWord:
      return 1 + 256 + (at & 0xFF);
    case Source::mouseStatus:
    default:
      return 0;
  }
}

bool PollRecord::repeats(Source source, uint16_t at, uint64_t answer) const {
  return answers_[slot(source, at)] == answer;
}

void PollRecord::remember(Source source, uint16_t at, uint64_t answer) {
  answers_[slot(source, at)] = answer;
}

}  // namespace dos
