// tour in a window of its own.
#include "machine/host/entry/program_entry.h"
#include "tour/entry.h"

int main(int argc, char** argv) {
  return machine::host::runProgram(argc, argv, tour::program);
}
