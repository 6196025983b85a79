// replay PROGRAM SCENARIO [OPTION]...: runs a program headless under the scenario, in the current
// folder, and makes the GIF and WAV the options ask for.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cutedit/entry.h"
#include "machine/launch/command_line.h"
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

void usage() {
  std::fprintf(stderr,
               "usage: replay PROGRAM SCENARIO [OPTION]... (PROGRAM: paintbox, cutedit, tour or demo)\n%s",
               machine::launch::replayOptionsHelp().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    usage();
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
  const machine::launch::CommandLine options =
      machine::launch::parseReplayOptions(std::vector<std::string>(argv + 3, argv + argc));
  if (options.action == machine::launch::CommandLine::Action::usageError) {
    std::fprintf(stderr, "replay: %s\n", options.error.c_str());
    usage();
    return kBadUse;
  }
  return machine::launch::playScenarioFile(argv[2], entry, "replay", options.options.movie);
}
