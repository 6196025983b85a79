// cutedit in a window of its own.
#include "cutedit/entry.h"
#include "machine/host/sdl/run_with_sdl.h"

int main() {
  return machine::host::runWithSdl("cutedit", cutedit::main);
}
