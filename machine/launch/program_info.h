// SPDX-License-Identifier: MIT
/// \file
/// What a program tells the launch about itself: its name and purpose for the command line, the
/// data files it reads at start-up, its window icon and the routine that runs it.
#pragma once

namespace machine::launch {

/// A program's description, handed to launchProgram by its main.
struct ProgramInfo {
  const char* name;     ///< the executable's name, also the window title
  const char* summary;  ///< one line: what the program is
  const char* files;    ///< for --help: the user's files the program reads and writes
  int (*entry)();       ///< runs the program from start to end and returns its exit status
  /// The program's own icon and button files (nullptr-terminated): looked up in the data folders.
  const char* const* dataFiles = nullptr;
  // Its window icon: a PNG data file (made at build time of one of its icons), or nullptr.
  const char* iconFile = nullptr;  ///< the window's icon; null for the system's default
  /// For --version: the program's own version, shown with the toolkit's; null for a program that is
  /// part of the toolkit's build and has its version.
  const char* version = nullptr;
};

}  // namespace machine::launch
