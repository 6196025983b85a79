// SPDX-License-Identifier: MIT
#include "machine/host/input_pacing.h"

namespace machine::host {

bool IdleRun::service(bool idle, int64_t t) {
  if (!idle) {
    restart();
    return false;
  }
  if (since_ < 0) {
    since_ = t;
    calls_ = 1;
  } else if (calls_ < kCallsBeforeWaiting) {
    ++calls_;
  }
  if (afterWake_ && settled_ < kCallsAfterWake) ++settled_;
  // A run begun at 5000 may block from 7000 on, even after two calls; after a wake the eighth idle
  // service in a row is enough.
  return calls_ >= kCallsBeforeWaiting || t - since_ >= kTimeBeforeWaiting ||
         (afterWake_ && settled_ >= kCallsAfterWake);
}

}  // namespace machine::host
