// SPDX-License-Identifier: MIT
// The programs' command line: the options every program takes, their parsing and the texts of
// --help and --version.
#pragma once

#include <string>
#include <vector>

#include "machine/launch/program_info.h"
#include "machine/scenario/movie_options.h"

namespace machine::launch {

// How the window starts.
struct Options {
  bool fullscreen = false;
  int scale = 0;  // whole-number window scale; 0: the largest that fits the desktop
  // A scenario file: the program runs headless under it instead of in a window.
  std::string replay;
  // A file to record the session's input to, as a scenario; "" for none.
  std::string record;
  // Work in the user's pictures folder instead of the current folder (the desktop menu's way).
  bool inPicturesFolder = false;
  // With --replay: the GIF and WAV the run makes.
  machine::scenario::MovieOptions movie;
};

struct CommandLine {
  enum class Action { run, help, version, usageError };
  Action action = Action::run;
  Options options;
  std::string error;  // for usageError: what was wrong, one line
};

constexpr int kMaxScale = 16;

CommandLine parseCommandLine(const std::vector<std::string>& args);  // the arguments after the name
// Only the options of a replay's files (--gif, --fps, --speed, --no-cursor, --wav): the replay
// tool's arguments after the program and the scenario.
CommandLine parseReplayOptions(const std::vector<std::string>& args);
// Their lines of --help, for the replay tool's usage.
std::string replayOptionsHelp();

// The text of --help (also shown on standard error after a usage error): dataFolders are the folders
// to name for the icon and button pictures, picturesFolder where --in-pictures-folder works ("" when
// the user has none).
std::string usageText(const ProgramInfo& program, const std::vector<std::string>& dataFolders,
                      const std::string& picturesFolder);
// The text of --version: "NAME VERSION" and, from a checkout, the commit; for a program with a
// version of its own, "NAME ITS-VERSION (uikit VERSION)".
std::string versionText(const ProgramInfo& program);

}  // namespace machine::launch
