// Interrupt vectors, interrupt masking and port output: the PC hardware the sound queue programs.
#pragma once

#include <cstdint>

namespace dos {

using InterruptHandler = void (*)();

// DOS functions 35h and 25h. Vector 8 is the timer interrupt (the BIOS handler advances the tick
// count); vector 33h is the mouse driver's entry, null when no driver is installed.
InterruptHandler getvect(int number);
void setvect(int number, InterruptHandler handler);

// Hold off and allow hardware interrupts (the timer).
void disable();
void enable();

// Ports 43h and 40h program the timer's channel 0 (mode byte, then the divisor low and high byte;
// divisor 0 means 65536); port 20h takes the end-of-interrupt. Port 3DAh reads bit 3 during retrace.
void outportb(uint16_t port, uint8_t value);
uint8_t inportb(uint16_t port);

}  // namespace dos
