#include <cstdint>

#include "machine/graphics/graphics.h"
#include "machine/graphics/video.h"
#include "machine/host/host.h"

namespace bgi {

// The display's frames follow the host clock; the last twentieth of each frame is its retrace.
void waitForRetrace() {
  machine::host::Host& host = machine::host::current();
  int rate = videoMemory().frameRate > 0 ? videoMemory().frameRate : 70;
  int64_t period = 1000000 / rate;
  int64_t retraceStart = period - period / 20;
  int64_t now = host.now();
  int64_t phase = now % period;
  if (phase >= retraceStart) return;
  host.sleepUntil(now - phase + retraceStart);
}

}  // namespace bgi
