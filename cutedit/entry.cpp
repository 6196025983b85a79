// Placeholder until the program is built.
#include "cutedit/entry.h"

#include "machine/dos/runtime.h"

namespace cutedit {

int main() {
  dos::printf("cutedit is not built yet\n");
  return 0;
}

}  // namespace cutedit
