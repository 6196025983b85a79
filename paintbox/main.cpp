// paintbox in a window of its own.
#include "machine/host/entry/program_entry.h"
#include "paintbox/entry.h"

int main(int argc, char** argv) {
  return machine::host::runProgram(argc, argv, paintbox::program);
}
