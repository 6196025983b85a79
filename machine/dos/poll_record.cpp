#include "machine/dos/poll_record.h"

namespace dos {

void PollRecord::clear() {
  mouse_ = kNone;
  bytes_.fill(kNone);
  words_.fill(kNone);
}

uint64_t& PollRecord::slot(Source source, uint16_t at) {
  switch (source) {
    case Source::biosByte:
      return bytes_[at & 0xFF];
    case Source::biosWord:
      return words_[at & 0xFF];
    case Source::mouseStatus:
    default:
      return mouse_;
  }
}

uint64_t PollRecord::slot(Source source, uint16_t at) const {
  return const_cast<PollRecord*>(this)->slot(source, at);
}

bool PollRecord::repeats(Source source, uint16_t at, uint64_t answer) const {
  return slot(source, at) == answer;
}

void PollRecord::remember(Source source, uint16_t at, uint64_t answer) {
  slot(source, at) = answer;
}

}  // namespace dos
