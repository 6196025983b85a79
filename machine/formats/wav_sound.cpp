// SPDX-License-Identifier: MIT
#include "machine/formats/wav_sound.h"

namespace machine::host::wav {
namespace {

// Shifting gives low byte first on any host; the returned position lets the calls follow one
// another through the header.
uint8_t* put32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) *at++ = uint8_t(v >> (8 * i));
  return at;
}

uint8_t* put16(uint8_t* at, uint16_t v) {
  *at++ = uint8_t(v);
  *at++ = uint8_t(v >> 8);
  return at;
}

// The array type admits only four-character literals, and their closing zero is not written.
uint8_t* putTag(uint8_t* at, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) *at++ = uint8_t(tag[i]);
  return at;
}

}  // namespace

bool header(uint32_t rate, uint64_t samples, uint8_t out[kHeaderSize]) {
  const uint64_t data = samples * 2;
  // The RIFF size leaves out the file's first 8 bytes, so it is data + 36: 1000 samples give 2000
  // and 2036.
  if (data > 0xFFFFFFFFull - (kHeaderSize - 8)) return false;
  uint8_t* at = putTag(out, "RIFF");
  at = put32(at, uint32_t(data + kHeaderSize - 8));
  at = putTag(at, "WAVE");
  at = putTag(at, "fmt ");
  at = put32(at, 16);        // the format chunk's size
  at = put16(at, 1);         // PCM
  at = put16(at, 1);         // one channel
  at = put32(at, rate);      // samples a second
  at = put32(at, rate * 2);  // bytes a second
  at = put16(at, 2);         // bytes a sample
  at = put16(at, 16);        // bits a sample
  at = putTag(at, "data");
  put32(at, uint32_t(data));
  return true;
}

void toFileOrder(const int16_t* samples, size_t count, uint8_t* out) {
  // The cast keeps the bit pattern: -2 becomes 0xFFFE, stored as FE FF.
  for (size_t i = 0; i < count; ++i) out = put16(out, uint16_t(samples[i]));
}

}  // namespace machine::host::wav
