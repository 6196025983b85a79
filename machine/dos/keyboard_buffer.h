// SPDX-License-Identifier: MIT
// The BIOS keyboard buffer: up to 15 keys as (scan code, character) pairs, and the run time's
// two-step read of extended keys (0 first, then the scan code).
#pragma once

#include <cstdint>

namespace dos {

class KeyboardBuffer {
 public:
  static constexpr int kCapacity = 15;

  void clear();
  // A key from the keyboard; dropped when the buffer is full, as the BIOS does.
  void push(uint8_t scanCode, uint8_t character);
  // True while getch has something to hand out.
  bool available() const { return count_ > 0 || scanPending_; }
  // The next byte getch hands out; call only while available(). An extended key (character 0) gives 0 now and
  // its scan code on the next read.
  int read();

 private:
  struct Key {
    uint8_t scanCode, character;
  };
  Key keys_[kCapacity] = {};
  int head_ = 0;
  int count_ = 0;
  bool scanPending_ = false;
  uint8_t pendingScan_ = 0;
};

}  // namespace dos
