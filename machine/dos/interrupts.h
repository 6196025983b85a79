// SPDX-License-Identifier: MIT
/// \file
/// Interrupt vectors, interrupt masking and port output: the PC hardware the sound queue programs.
#pragma once

#include <cstdint>

namespace dos {

using InterruptHandler = void (*)();  ///< an interrupt service routine

// Interrupt vectors.
constexpr int kTimerVector = 8;     ///< the timer's interrupt (IRQ 0)
constexpr int kMouseVector = 0x33;  ///< the mouse driver's entry

// Ports and what is written to or read from them.
constexpr uint16_t kPicCommand = 0x20;            ///< the interrupt controller's command port
constexpr uint8_t kEndOfInterrupt = 0x20;         ///< written to kPicCommand at the end of an interrupt
constexpr uint16_t kTimerChannel0 = 0x40;         ///< channel 0's divisor, low byte then high byte
constexpr uint16_t kTimerMode = 0x43;             ///< the timer's mode byte
constexpr uint8_t kChannel0RateGenerator = 0x34;  ///< channel 0, low then high byte, mode 2, binary
constexpr uint16_t kInputStatus = 0x3DA;          ///< the VGA's input status register
constexpr uint8_t kInVerticalRetrace = 0x08;      ///< kInputStatus bit: the vertical retrace is on
constexpr uint8_t kDisplayDisabled = 0x01;        ///< kInputStatus bit: no pixels are being drawn

/// The timer chip's input clock; channel 0 divides it for the timer interrupt, channel 2 for the
/// speaker.
constexpr int64_t kTimerClockHz = 1193182;

/// DOS functions 35h and 25h. Vector 8 is the timer interrupt (the BIOS handler advances the tick
/// count); vector 33h is the mouse driver's entry, null when no driver is installed.
InterruptHandler getvect(int number);
void setvect(int number, InterruptHandler handler);  ///< see getvect

/// Hold off and allow hardware interrupts (the timer).
void disable();
void enable();  ///< see disable

/// Ports 43h and 40h program the timer's channel 0 (mode byte, then the divisor low and high byte;
/// divisor 0 means 65536); port 20h takes the end-of-interrupt. Port 3DAh reads bit 3 during retrace.
void outportb(uint16_t port, uint8_t value);
uint8_t inportb(uint16_t port);  ///< see outportb

}  // namespace dos
