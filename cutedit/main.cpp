// cutedit in a window of its own.
#include "cutedit/entry.h"
#include "machine/host/sdl/sdl_host.h"

int main() {
  return machine::host::runWithSdl("cutedit", cutedit::main);
}
