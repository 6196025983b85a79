// SPDX-License-Identifier: MIT
#include "machine/dos/pc.h"
#include "machine/graphics/graphics.h"

namespace bgi {

void waitForRetrace() {
  dos::pc().waitForRetrace();
}

}  // namespace bgi
