// SPDX-License-Identifier: MIT
/// \file
/// The BIOS data area at segment 40h, read as the toolkit reads it: words and bytes at offsets.
#pragma once

#include <cstdint>

namespace dos {

constexpr uint16_t kBiosSegment = 0x40;     ///< the data area's segment
constexpr uint16_t kBiosShiftFlags = 0x17;  ///< bit 0 right Shift, 1 left Shift, 2 Ctrl, 3 Alt
constexpr uint16_t kBiosVideoMode = 0x49;   ///< byte: the video mode (3 text, 12h 640x480, 13h 320x200)
constexpr uint16_t kBiosTickCount = 0x6C;   ///< 32-bit, 18.2065 Hz, from local midnight
constexpr uint32_t kTicksPerDay = 1573040;  ///< the count goes back to 0 here

uint8_t peekb(uint16_t segment, uint16_t offset);  ///< the byte at segment:offset
uint16_t peek(uint16_t segment, uint16_t offset);  ///< the little-endian word at segment:offset

}  // namespace dos
