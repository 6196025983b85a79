// paintbox in a window of its own.
#include "machine/host/sdl/run_with_sdl.h"
#include "paintbox/entry.h"

int main() {
  return machine::host::runWithSdl("paintbox", paintbox::main);
}
