// SPDX-License-Identifier: MIT
#include "machine/dos/runtime.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "machine/dos/interrupts.h"
#include "machine/dos/pc.h"

namespace dos {
namespace {

// The generator's state: private to the run time, seeded 1 at power-on.
uint32_t randState = 1;
// 2,147,418,112 bytes, which still fits a signed 32-bit long.
constexpr unsigned long kFreeMemory = 0x7FFF0000UL;

using Stream = void (machine::host::Host::*)(const char* data, size_t size);

void write(const char* data, size_t size) {
  pc().host().writeStandardOutput(data, size);
}

// Formats as vprintf does and hands the text to the host's stream in one piece.
int formatTo(Stream stream, const char* format, va_list args) {
  char small[256];
  va_list again;
  // The first vsnprintf uses up `args`, so a second pass needs its own copy, taken beforehand.
  va_copy(again, args);
  int size = std::vsnprintf(small, sizeof small, format, args);
  if (size < 0) {
    va_end(again);
    // A formatting error writes nothing and passes the negative result on to the caller.
    return size;
  }
  // The size leaves out the terminating null: 255 characters fit the buffer, 256 need the second
  // pass.
  if (size_t(size) < sizeof small) {
    (pc().host().*stream)(small, size_t(size));
  } else {
    // One byte more for the terminating null, which is not handed to the stream.
    std::vector<char> large(size_t(size) + 1);
    std::vsnprintf(large.data(), large.size(), format, again);
    (pc().host().*stream)(large.data(), size_t(size));
  }
  va_end(again);
  return size;
}

}  // namespace

void resetRunTime() {
  randState = 1;
}

void delay(unsigned milliseconds) {
  Pc& machine = pc();
  machine.enter(false);
  machine.sleepUntil(machine.host().now() + int64_t(milliseconds) * 1000);
}

void sleep(unsigned seconds) {
  Pc& machine = pc();
  machine.enter(false);
  // Widened before multiplying: 5000 s is 5,000,000,000 µs, more than 32 bits hold.
  machine.sleepUntil(machine.host().now() + int64_t(seconds) * 1000000);
}

int rand() {
  pc().enter(false);
  // Wraps modulo 2^32. From state 1 it becomes 22695478, and bits 16 to 30 of that give 346.
  randState = randState * 22695477u + 1u;
  return int((randState >> 16) & 0x7FFF);
}

void srand(unsigned seed) {
  pc().enter(false);
  // The seed is the state itself, so srand(1) brings back the power-on sequence.
  randState = seed;
}

std::time_t time(std::time_t* timer) {
  Pc& machine = pc();
  machine.enter(false);
  machine.clockRead();
  machine::host::Host& host = machine.host();
  // The host clock counts microseconds from local midnight; the unfinished second is dropped.
  std::time_t now = std::time_t(host.midnightEpoch() + host.now() / 1000000);
  if (timer != nullptr) *timer = now;
  return now;
}

int osmajor() {
  pc().enter(false);
  return 5;
}

int osminor() {
  pc().enter(false);
  return 0;
}

void sound(unsigned hz) {
  Pc& machine = pc();
  machine.enter(false, Pc::Ending::deferred);
  // Channel 2 takes the timer clock / hz as its divisor; one that does not fit 16 bits is not
  // programmed.
  if (hz == 0 || kTimerClockHz / hz > 0xFFFF) return;
  // A rejected hz returns before this and leaves the speaker as it was, so sound(0) does not
  // silence it; nosound does.
  machine.setSpeaker(hz);
}

void nosound() {
  Pc& machine = pc();
  machine.enter(false, Pc::Ending::deferred);
  machine.setSpeaker(0);
}

unsigned long coreleft() {
  pc().enter(false);
  return kFreeMemory;
}

int printf(const char* format, ...) {
  pc().enter(false);
  va_list args;
  va_start(args, format);
  int size = formatTo(&machine::host::Host::writeStandardOutput, format, args);
  va_end(args);
  return size;
}

int printError(const char* format, ...) {
  pc().enter(false);
  va_list args;
  va_start(args, format);
  int size = formatTo(&machine::host::Host::writeStandardError, format, args);
  va_end(args);
  return size;
}

int putchar(int c) {
  pc().enter(false);
  char byte = char(c);
  write(&byte, 1);
  // Goes through unsigned char so that 0xE9 comes back as 233 and not as a negative number.
  return int(static_cast<unsigned char>(byte));
}

void exit(int status) {
  Pc& machine = pc();
  machine.enter(false);
  // exit is declared noreturn, so exitProgram must not come back here.
  machine.exitProgram(status);
}

}  // namespace dos
