#include <cstdint>

#include "machine/graphics/graphics.h"
#include "machine/graphics/video.h"
#include "machine/host/host.h"

namespace bgi {

void waitForRetrace() {
  machine::host::Host& host = machine::host::current();
  const VideoMemory& video = videoMemory();
  int64_t now = host.now();
  if (video.inRetrace(now)) return;
  host.sleepUntil(now - now % video.framePeriod() + video.retraceStart());
}

}  // namespace bgi
