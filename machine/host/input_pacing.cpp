// SPDX-License-Identifier: MIT
#include "machine/host/input_pacing.h"

namespace machine::host {

bool IdleRun::service(bool idle, int64_t t) {
  if (!idle) {
    end();
    return false;
  }
  if (since_ < 0) {
    since_ = t;
    calls_ = 1;
  } else if (calls_ < kCallsBeforeWaiting) {
    ++calls_;
  }
  return calls_ >= kCallsBeforeWaiting || t - since_ >= kTimeBeforeWaiting;
}

}  // namespace machine::host
