// Placeholder until the program is built.
#include "paintbox/entry.h"

#include "machine/dos/runtime.h"

namespace paintbox {

int main() {
  dos::printf("paintbox is not built yet\n");
  return 0;
}

}  // namespace paintbox
