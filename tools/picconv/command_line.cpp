#include "tools/picconv/command_line.h"

#include <cstdlib>
#include <cstring>

namespace picconv {

const char* const kUsage =
    "usage: picconv to-png FILE [-o OUT.png] [--mode 16|256] [--frame N]\n"
    "       picconv from-png FILE.png -o OUT --kind picture|icon|iconset|button --mode 16|256\n"
    "       picconv --info FILE [--mode 16|256]\n"
    "       picconv --help\n"
    "\n"
    "to-png turns a picture file (paintbox cuts and Load files, cutedit .cut files, .w window\n"
    "backgrounds), an icon (.icn), an icon set (its frames side by side, or one with --frame) or a\n"
    "button picture (.btn) into an indexed PNG with the mode's palette; OUT.png defaults to FILE.png.\n"
    "The mode is found from the file's size and header; --mode is needed only where both fit.\n"
    "from-png makes such a file of a PNG (indexed or RGB, with or without alpha): each colour becomes\n"
    "the mode's colour of that value, else the nearest one; transparent pixels become colour 0.\n"
    "--info prints the kind, mode, width, height, frames and size of a file, one line each.\n"
    "\n"
    "Exit status: 0 done, 1 a file refused or not readable or writable, 2 a bad command line.\n";

namespace {

bool parseMode(const std::string& text, int* bitsPerPixel) {
  if (text == "16")
    *bitsPerPixel = 4;
  else if (text == "256")
    *bitsPerPixel = 8;
  else
    return false;
  return true;
}

bool parseFrame(const std::string& text, int* frame) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *frame = std::atoi(text.c_str());
  return true;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, Options* options, std::string* error) {
  *options = Options{};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      options->command = Command::help;
      return true;
    }
  }
  if (argc < 2) {
    *error = "no command given";
    return false;
  }
  const std::string command = argv[1];
  if (command == "to-png")
    options->command = Command::toPng;
  else if (command == "from-png")
    options->command = Command::fromPng;
  else if (command == "--info")
    options->command = Command::info;
  else {
    *error = "unknown command '" + command + "'";
    return false;
  }

  bool haveMode = false, haveKind = false, haveFrame = false, haveOutput = false;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i], value;
    const bool isOption = arg.size() > 1 && arg[0] == '-';
    if (isOption) {
      const size_t eq = arg.find('=');
      const bool inline_ = arg.rfind("--", 0) == 0 && eq != std::string::npos;
      if (inline_) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
      if (arg != "-o" && arg != "--mode" && arg != "--kind" && arg != "--frame") {
        *error = "unknown option '" + arg + "'";
        return false;
      }
      if (!inline_) {
        if (i + 1 >= argc) {
          *error = arg + " wants a value";
          return false;
        }
        value = argv[++i];
      }
      if (arg == "-o") {
        if (value.empty()) {
          *error = "-o wants a file name";
          return false;
        }
        options->output = value;
        haveOutput = true;
      } else if (arg == "--mode") {
        if (!parseMode(value, &options->bitsPerPixel)) {
          *error = "--mode is 16 or 256, not '" + value + "'";
          return false;
        }
        haveMode = true;
      } else if (arg == "--kind") {
        options->kind = kindFromName(value);
        if (!options->kind) {
          *error = "--kind is picture, icon, iconset or button, not '" + value + "'";
          return false;
        }
        haveKind = true;
      } else {
        if (!parseFrame(value, &options->frame)) {
          *error = "--frame wants a frame number, not '" + value + "'";
          return false;
        }
        haveFrame = true;
      }
      continue;
    }
    if (!options->input.empty()) {
      *error = "more than one input file ('" + options->input + "', '" + arg + "')";
      return false;
    }
    options->input = arg;
  }

  if (options->input.empty()) {
    *error = command + " wants a file";
    return false;
  }
  const bool toPng = options->command == Command::toPng, fromPng = options->command == Command::fromPng;
  if (haveKind && !fromPng) {
    *error = "--kind belongs to from-png";
    return false;
  }
  if (haveFrame && !toPng) {
    *error = "--frame belongs to to-png";
    return false;
  }
  if (haveOutput && !toPng && !fromPng) {
    *error = "--info writes no file; -o does not belong to it";
    return false;
  }
  if (fromPng && (!haveOutput || !haveKind || !haveMode)) {
    *error = "from-png wants -o OUT, --kind and --mode";
    return false;
  }
  return true;
}

}  // namespace picconv
