// The programs' command line: the options every program takes, their parsing and the texts of
// --help and --version.
#pragma once

#include <string>
#include <vector>

#include "machine/launch/program_info.h"

namespace machine::host {

// How the window starts.
struct Options {
  bool fullscreen = false;
  int scale = 0;  // whole-number window scale; 0: the largest that fits the desktop
  // A scenario file: the program runs headless under it instead of in a window.
  std::string replay;
  // A file to record the session's input to, as a scenario; "" for none.
  std::string record;
};

struct CommandLine {
  enum class Action { run, help, version, usageError };
  Action action = Action::run;
  Options options;
  std::string error;  // for usageError: what was wrong, one line
};

constexpr int kMaxScale = 16;

CommandLine parseCommandLine(const std::vector<std::string>& args);  // the arguments after the name

// The text of --help (also shown on standard error after a usage error).
std::string usageText(const ProgramInfo& program, const std::vector<std::string>& dataFolders);
// The text of --version: "NAME VERSION" and, from a checkout, the commit; for a program with a
// version of its own, "NAME ITS-VERSION (uikit VERSION)".
std::string versionText(const ProgramInfo& program);

}  // namespace machine::host
