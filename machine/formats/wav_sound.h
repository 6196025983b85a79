// SPDX-License-Identifier: MIT
// WAV files of 16-bit mono PCM: the header, and the samples in the file's byte order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace machine::host::wav {

constexpr size_t kHeaderSize = 44;

// The header of a file holding `samples` samples at `rate` a second. False when the data would not
// fit the format's 32-bit sizes.
bool header(uint32_t rate, uint64_t samples, uint8_t out[kHeaderSize]);
// `count` samples as the file holds them: two bytes each, low byte first.
void toFileOrder(const int16_t* samples, size_t count, uint8_t* out);

}  // namespace machine::host::wav
