// SPDX-License-Identifier: MIT
#include "machine/launch/launch_program.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "machine/dos/data_files.h"
#include "machine/dos/file_access.h"
#include "machine/formats/png_image.h"
#include "machine/launch/command_line.h"
#include "machine/launch/pictures_folder.h"
#include "machine/launch/play_scenario_file.h"
#include "machine/launch/run_in_window.h"

namespace machine::launch {

using host::WindowIcon;
using host::WindowOptions;

namespace {

// The folder of the running executable, or "" when the system does not say.
std::filesystem::path executableFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::filesystem::path(std::string(buffer, size_t(n))).parent_path();
}

// After the current folder: the installed data folder beside the executable's bin folder, then the
// run folder of a build (the executable in BUILD/bin, its data in BUILD/run).
std::vector<std::string> dataFoldersOf(const std::filesystem::path& exeFolder) {
  if (exeFolder.empty()) return {};
  return {(exeFolder / UIKIT_BIN_TO_DATA).lexically_normal().string(),
          (exeFolder / "../run").lexically_normal().string()};
}

// The data folders --help names: those there are (an installed program has no build run folder).
std::vector<std::string> existingFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> there;
  std::error_code ec;
  for (const std::string& f : folders) {
    if (std::filesystem::is_directory(f, ec)) there.push_back(f);
  }
  return there;
}

void warnWhenNoDataFiles(const ProgramInfo& program, const std::vector<std::string>& folders) {
  if (program.dataFiles == nullptr || program.dataFiles[0] == nullptr) return;
  int count = 0;
  for (const char* const* f = program.dataFiles; *f != nullptr; ++f, ++count) {
    if (dos::dataFileFound(*f)) return;
  }
  std::string where = "the current folder";
  for (const std::string& folder : folders) where += ", " + folder;
  std::string which = program.dataFiles[0];
  if (count > 1) which += " and " + std::to_string(count - 1) + " more";
  std::fprintf(stderr, "%s: no icon or button files found (%s) in %s; the buttons will be blank\n",
               program.name, which.c_str(), where.c_str());
}

// The pixels of the program's window icon (0xAARRGGBB), from its PNG data file; none when there is
// no icon to be had.
std::vector<uint32_t> loadIcon(const char* name, int* width, int* height) {
  std::vector<uint32_t> argb;
  if (name == nullptr) return argb;
  std::vector<uint8_t> bytes;
  if (dos::readWholeFile(dos::dataFilePath(name).c_str(), size_t(1) << 20, bytes) != 0) return argb;
  namespace png = host::png;
  png::Limits limits;
  limits.maxWidth = limits.maxHeight = 512;
  png::DecodedImage image;
  std::string error;
  if (!png::decode(bytes.data(), bytes.size(), limits, &image, &error)) return argb;
  for (const png::Rgba8& p : image.rgba)
    argb.push_back(uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
  *width = image.width;
  *height = image.height;
  return argb;
}

}  // namespace

int launchProgram(int argc, char** argv, const ProgramInfo& program) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = parseCommandLine(args);
  const std::vector<std::string> folders = dataFoldersOf(executableFolder());
  // --help and --version name the program as it was started (the tour is installed as uikit-tour).
  ProgramInfo named = program;
  const std::string invoked =
      argc > 0 && argv[0] != nullptr ? std::filesystem::path(argv[0]).filename().string() : "";
  if (!invoked.empty()) named.name = invoked.c_str();
  const std::string pictures = programsPicturesFolder();
  switch (line.action) {
    case CommandLine::Action::help:
      std::fputs(usageText(named, existingFolders(folders), pictures).c_str(), stdout);
      return 0;
    case CommandLine::Action::version:
      std::fputs(versionText(named).c_str(), stdout);
      return 0;
    case CommandLine::Action::usageError:
      std::fprintf(stderr, "%s: %s\n%s", named.name, line.error.c_str(),
                   usageText(named, existingFolders(folders), pictures).c_str());
      return 2;
    case CommandLine::Action::run:
      break;
  }
  if (line.options.inPicturesFolder) {
    std::string error = "the user has no home folder";
    if (pictures.empty() || !enterFolder(pictures, &error)) {
      std::fprintf(stderr, "%s: cannot work in the pictures folder %s: %s\n", named.name, pictures.c_str(),
                   error.c_str());
      return 1;
    }
  }
  dos::setDataFolders(folders);
  warnWhenNoDataFiles(program, folders);
  if (!line.options.replay.empty()) {
    return playScenarioFile(line.options.replay.c_str(), program.entry, program.name, line.options.movie);
  }
  WindowOptions window;
  window.fullscreen = line.options.fullscreen;
  window.scale = line.options.scale;
  WindowIcon icon;
  const std::vector<uint32_t> iconPixels = loadIcon(program.iconFile, &icon.width, &icon.height);
  icon.argb = iconPixels.data();
  if (!iconPixels.empty()) window.icon = &icon;
  RecordingRequest recording;
  recording.path = line.options.record;
  recording.header = versionText(program);
  if (!recording.header.empty() && recording.header.back() == '\n') recording.header.pop_back();
  return runInWindow(program.name, program.entry, window, recording);
}

}  // namespace machine::launch
