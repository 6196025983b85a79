// SPDX-License-Identifier: MIT
/// \file
/// The run-time services the programs call: time, randomness, the speaker, standard output and exit.
#pragma once

#include <cstdint>
#include <ctime>

namespace dos {

void delay(unsigned milliseconds);  ///< waits this long; timer interrupts keep their schedule
void sleep(unsigned seconds);       ///< waits this long; timer interrupts keep their schedule

constexpr int kRandMax = 32767;        ///< the largest number rand gives
int rand();                            ///< 0 ... 32767
void srand(unsigned seed);             ///< starts rand's sequence afresh from the seed
std::time_t time(std::time_t* timer);  ///< seconds since the epoch, from the host's clock

int osmajor();  ///< DOS version 5.0
int osminor();  ///< DOS minor version: 0

void sound(unsigned hz);  ///< the PC speaker at hz (timer channel 2); 18 Hz or less changes nothing
void nosound();           ///< the speaker off

unsigned long coreleft();  ///< free heap memory: always ample on this machine

/// Standard output, flushed at once.
int printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int putchar(int c);  ///< one character to standard output, flushed at once
/// Standard error, flushed at once: for the one line a program writes when a save fails.
int printError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Power-on state of the run time's own data (the generator's seed 1); the program runner calls it.
void resetRunTime();

/// Ends the program with the status; the machine's program runner returns it.
[[noreturn]] void exit(int status);

}  // namespace dos
