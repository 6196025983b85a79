// SPDX-License-Identifier: MIT
#include "machine/dos/keyboard_buffer.h"

namespace dos {

// A ring of keys: push writes at head_ plus count_, modulo kCapacity, and read takes from head_.
// With head_ 13 and count_ 4 the next key lands in slot 2.
void KeyboardBuffer::clear() {
  head_ = 0;
  count_ = 0;
  scanPending_ = false;
}

void KeyboardBuffer::push(uint8_t scanCode, uint8_t character) {
  if (count_ == kCapacity) return;
  keys_[(head_ + count_) % kCapacity] = {scanCode, character};
  ++count_;
}

int KeyboardBuffer::read() {
  // An owed scan code goes out before any newer key.
  if (scanPending_) {
    scanPending_ = false;
    return pendingScan_;
  }
  if (count_ == 0) return 0;
  Key key = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  if (key.character == 0) {
    scanPending_ = true;
    pendingScan_ = key.scanCode;
    return 0;
  }
  return key.character;
}

}  // namespace dos
