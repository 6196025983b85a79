// cutedit in a window of its own.
#include "cutedit/entry.h"
#include "machine/host/entry/program_entry.h"

int main(int argc, char** argv) {
  return machine::host::runProgram(argc, argv, cutedit::program);
}
