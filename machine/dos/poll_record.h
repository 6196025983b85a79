// SPDX-License-Identifier: MIT
// The PC's record of the last answer it gave to each kind of poll, so that a poll answering what the
// previous one of its kind did counts as idle (the host may then yield the processor).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dos {

class PollRecord {
 public:
  // The kinds of poll: mouse function 3, and byte and word reads at each BIOS data area offset.
  enum class Source : uint8_t { mouseStatus, biosByte, biosWord };

  constexpr PollRecord() { answers_.fill(kNone); }
  void clear();
  // True when `answer` is what the last poll of `source` at `at` was given.
  bool repeats(Source source, uint16_t at, uint64_t answer) const;
  void remember(Source source, uint16_t at, uint64_t answer);

 private:
  static constexpr uint64_t kNone = UINT64_MAX;  // nothing answered yet (no answer is this wide)
  // One slot for the mouse, then 256 for byte reads and 256 for word reads.
  static size_t slot(Source source, uint16_t at);

  std::array<uint64_t, 1 + 256 + 256> answers_;
};

}  // namespace dos
