// tour in a window of its own.
#include "machine/host/sdl/sdl_host.h"
#include "tour/entry.h"

int main() {
  return machine::host::runWithSdl("tour", tour::main);
}
