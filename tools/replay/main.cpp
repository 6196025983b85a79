// SPDX-License-Identifier: MIT
// replay PROGRAM SCENARIO [OPTION]...: runs a program headless under the scenario, in the current
// folder, and makes the GIF and WAV the options ask for. Installed as uikit-replay.
#include <cstdio>
#include <cstring>
#include <filesystem>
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

// Adding a program here also means adding its name to usageLine() and to the unknown-program
// message in main(), which spell the list out.
constexpr Program kPrograms[] = {
    {"paintbox", paintbox::main},
    {"cutedit", cutedit::main},
    {"tour", tour::main},
    {"demo", replay::demoMain},
};

// Differs from the 1 of a failed expectation, so a calling script can tell a bad command line from
// a program that misbehaved.
constexpr int kBadUse = 2;

// The first line of the usage, shown on standard error after a bad command line.
std::string usageLine(const std::string& name) {
  return "usage: " + name + " PROGRAM SCENARIO [OPTION]... (PROGRAM: paintbox, cutedit, tour or demo)\n";
}

// Goes to standard error, unlike the requested --help text, which goes to standard output.
void usage(const std::string& name) {
  std::fprintf(stderr, "%s%s", usageLine(name).c_str(), machine::launch::replayOptionsHelp().c_str());
}

// Takes the option list from replayOptionsHelp(), as usage() does, so both show the same options.
std::string helpText(const std::string& name) {
  return usageLine(name) +
         "Runs PROGRAM without a window under a virtual clock, with the input the scenario file gives,\n"
         "in the current folder (where the program reads and writes its files), and checks what the\n"
         "scenario expects: pixels, files, output, sound, the exit status (man uikit-scenario).\n"
         "PROGRAM demo is the tool's own test program: a 640x480 screen where the left button paints\n"
         "yellow and the right light red, Shift and F1 show squares, q exits with status 3, x closes\n"
         "graphics and returns 4, and other keys are echoed to standard output.\n"
         "\n"
         "Options:\n" +
         machine::launch::replayOptionsHelp() +
         "\n" + name + " --help and " + name + " --version show this text and the version.\n" +
         "\n"
         "Exit status: 0 when every expectation held; 1 when one failed (one line on standard error)\n"
         "or the program stopped calling into the machine for 30 s; 2 for bad arguments or a bad\n"
         "scenario.\n";
}

}  // namespace

// Settles requests for help or version, then the program name, then the options, and goes on to
// play the scenario only when these are good. The scenario file itself is left to
// playScenarioFile().
int main(int argc, char** argv) {
  // Named as it was started: replay in a build, uikit-replay once installed.
  const std::string name =
      argc > 0 && argv[0] != nullptr ? std::filesystem::path(argv[0]).filename().string() : "replay";
  // Recognised as the sole argument; followed by others, --help would be looked up as a program
  // name.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(helpText(name).c_str(), stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    // Holds a pointer into name, which outlives it.
    const machine::launch::ProgramInfo tool{name.c_str(), "", "", nullptr};
    std::fputs(machine::launch::versionText(tool).c_str(), stdout);
    return 0;
  }
  if (argc < 3) {
    usage(name);
    return kBadUse;
  }
  // Stays null when no name matches; the comparison is exact, so "Demo" is unknown.
  int (*entry)() = nullptr;
  for (const Program& p : kPrograms) {
    if (std::strcmp(p.name, argv[1]) == 0) entry = p.entry;
  }
  if (entry == nullptr) {
    std::fprintf(stderr, "%s: unknown program \"%s\" (paintbox, cutedit, tour or demo)\n", name.c_str(), argv[1]);
    return kBadUse;
  }
  // Takes argv[3] onward; with an argc of 3 the list is empty. Parsed before the scenario is
  // opened, so a mistyped option starts nothing.
  const machine::launch::CommandLine options =
      machine::launch::parseReplayOptions(std::vector<std::string>(argv + 3, argv + argc));
  if (options.action == machine::launch::CommandLine::Action::usageError) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), options.error.c_str());
    usage(name);
    return kBadUse;
  }
  // The result becomes the exit status unchanged.
  return machine::launch::playScenarioFile(argv[2], entry, name.c_str(), options.options.movie);
}
