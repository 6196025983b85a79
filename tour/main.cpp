// tour in a window of its own.
#include "machine/host/sdl/run_with_sdl.h"
#include "tour/entry.h"

int main() {
  return machine::host::runWithSdl("tour", tour::main);
}
