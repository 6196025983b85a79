// Placeholder until the program is built.
#include "tour/entry.h"

#include "machine/dos/runtime.h"

namespace tour {

int main() {
  dos::printf("tour is not built yet\n");
  return 0;
}

}  // namespace tour
