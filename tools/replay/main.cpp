// replay PROGRAM SCENARIO: runs a program headless under the scenario, in the current folder.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "cutedit/entry.h"
#include "paintbox/entry.h"
#include "tools/replay/demo_program.h"
#include "tools/replay/runner.h"
#include "tools/replay/watchdog.h"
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
  replay::Scenario scenario;
  replay::ParseError error;
  if (!replay::loadScenario(argv[2], scenario, error)) {
    if (error.line > 0) {
      std::fprintf(stderr, "%s:%d: %s\n", argv[2], error.line, error.message.c_str());
    } else {
      std::fprintf(stderr, "replay: %s\n", error.message.c_str());
    }
    return kBadUse;
  }

  replay::Runner runner(std::move(scenario), argv[2]);
  replay::Runner::Status status;
  {
    machine::host::ScriptedHost& host = runner.host();
    replay::Watchdog watchdog([&host] { return host.activity(); }, std::chrono::seconds(30),
                              [] {
                                std::fflush(stdout);
                                std::fprintf(stderr,
                                             "replay: the program made no call into the machine for 30 s\n");
                                _exit(1);
                              });
    status = runner.run(entry);
  }
  if (status != replay::Runner::kPassed) std::fprintf(stderr, "%s\n", runner.failure().c_str());
  std::fflush(stdout);
  return status;
}
