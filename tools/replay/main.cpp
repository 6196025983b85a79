// replay PROGRAM SCENARIO: runs a program headless under the scenario, in the current folder.
#include <cstdio>
#include <cstring>

#include "cutedit/entry.h"
#include "machine/launch/play_scenario_file.h"
#include "paintbox/entry.h"
#include "tools/replay/demo_program.h"
#include "tour/entry.h"

namespace {

struct Program {
  const char* name;
  int (*entry)();
};

constexpr Program kPrograms[] = {
    {"paintbox", paintbox::main},
    {"cutedit", cutedit::main},
    {"tour", tour::main},
    {"demo", replay::demoMain},
};

constexpr int kBadUse = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: replay PROGRAM SCENARIO (PROGRAM: paintbox, cutedit, tour or demo)\n");
    return kBadUse;
  }
  int (*entry)() = nullptr;
  for (const Program& p : kPrograms) {
    if (std::strcmp(p.name, argv[1]) == 0) entry = p.entry;
  }
  if (entry == nullptr) {
    std::fprintf(stderr, "replay: unknown program \"%s\" (paintbox, cutedit, tour or demo)\n", argv[1]);
    return kBadUse;
  }
  return replay::playScenarioFile(argv[2], entry, "replay");
}
