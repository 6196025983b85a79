// SPDX-License-Identifier: MIT
#include "tools/picconv/command_line.h"

#include <cstdlib>
#include <cstring>

namespace picconv {

const char* const kUsage =
    "usage: picconv to-png FILE [-o OUT.png] [--mode 16|256] [--frame N]\n"
    "       picconv from-png FILE.png -o OUT --kind picture|icon|iconset|button --mode 16|256\n"
    "       picconv --info FILE [--mode 16|256]\n"
    "       picconv --help | --version\n"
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

// The options, as bits of a set.
enum OptionBit : unsigned { kKind = 1, kFrame = 2, kOutput = 4, kMode = 8 };

// The commands, each with the options it cannot do without.
struct CommandSpec {
  const char* name;
  Command command;
  unsigned required;    // OptionBits
  // May be null only when required is 0, because parseCommandLine then never assigns it to the
  // error string.
  const char* missing;  // the error when one of them is not given
};

// One option: its name, the commands it belongs to (the error when it is given to another), and
// what its value does to the options (an error text, empty when the value is fine).
struct OptionSpec {
  const char* name;
  OptionBit bit;
  unsigned commands;  // bits: 1 << Command
  // May be null only when the option belongs to every command in kCommands, as --mode does;
  // otherwise a null pointer would be assigned to a std::string.
  const char* misplaced;
  // Runs while the arguments are still being read, before it is known whether the option suits the
  // command.
  std::string (*apply)(Options& options, const std::string& value);
};

constexpr unsigned bit(Command c) {
  return 1u << unsigned(c);
}

std::string parseOutput(Options& options, const std::string& value) {
  if (value.empty()) return "-o wants a file name";
  options.output = value;
  return {};
}

std::string parseMode(Options& options, const std::string& value) {
  if (value == "16")
    options.bitsPerPixel = 4;
  else if (value == "256")
    options.bitsPerPixel = 8;
  else
    return "--mode is 16 or 256, not '" + value + "'";
  return {};
}

std::string parseKind(Options& options, const std::string& value) {
  // The result is stored before it is tested, so a failed parse leaves the options without a
  // usable kind.
  options.kind = kindFromName(value);
  if (!options.kind) return "--kind is picture, icon, iconset or button, not '" + value + "'";
  return {};
}

std::string parseFrame(Options& options, const std::string& value) {
  // At most three digits keeps the number within 0 to 999, so atoi cannot overflow; signs and
  // spaces are refused too. Whether the picture has such a frame is not checked here.
  if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos)
    return "--frame wants a frame number, not '" + value + "'";
  options.frame = std::atoi(value.c_str());
  return {};
}

// In the order their misplacement is reported.
const OptionSpec kOptions[] = {
    {"--kind", kKind, bit(Command::fromPng), "--kind belongs to from-png", parseKind},
    {"--frame", kFrame, bit(Command::toPng), "--frame belongs to to-png", parseFrame},
    {"-o", kOutput, bit(Command::toPng) | bit(Command::fromPng),
     "--info writes no file; -o does not belong to it", parseOutput},
    {"--mode", kMode, bit(Command::toPng) | bit(Command::fromPng) | bit(Command::info), nullptr, parseMode},
};

const CommandSpec kCommands[] = {
    {"to-png", Command::toPng, 0, nullptr},
    {"from-png", Command::fromPng, kOutput | kKind | kMode, "from-png wants -o OUT, --kind and --mode"},
    {"--info", Command::info, 0, nullptr},
};

}  // namespace

// Returns true with the options filled in, or false with the error text set. The options are reset
// first, so nothing survives from an earlier call, but after a failure they may be partly filled.
bool parseCommandLine(int argc, const char* const* argv, Options* options, std::string* error) {
  *options = Options{};
  // --help and --version win over anything else on the line, the first of them over the second.
  for (int i = 1; i < argc; ++i) {
    // The scan looks at every argument, even one standing as another option's value, so "to-png -o
    // --help" asks for help. It returns before the checks below, so no input file is needed.
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      options->command = Command::help;
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      options->command = Command::version;
      return true;
    }
  }
  // Must come before argv[1] is turned into a string.
  if (argc < 2) {
    *error = "no command given";
    return false;
  }
  const std::string name = argv[1];
  const CommandSpec* command = nullptr;
  for (const CommandSpec& c : kCommands) {
    if (name == c.name) command = &c;
  }
  if (command == nullptr) {
    *error = "unknown command '" + name + "'";
    return false;
  }
  options->command = command->command;

  // Options take their value as the next argument, or after '=' in the long form (--mode=16).
  unsigned given = 0;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i], value;
    // A lone "-" is too short to be an option and is taken as the input file name.
    if (arg.size() < 2 || arg[0] != '-') {
      if (!options->input.empty()) {
        *error = "more than one input file ('" + options->input + "', '" + arg + "')";
        return false;
      }
      options->input = arg;
      continue;
    }
    const size_t eq = arg.find('=');
    // Only names starting with "--" are split at '='. "-o=x.png" stays whole and is refused as an
    // unknown option.
    const bool inlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    if (inlineValue) {
      // The value is copied out before the name is cut. The split is at the first '=', so any
      // later one stays in the value.
      value = arg.substr(eq + 1);
      arg.resize(eq);
    }
    const OptionSpec* option = nullptr;
    for (const OptionSpec& o : kOptions) {
      if (arg == o.name) option = &o;
    }
    if (option == nullptr) {
      *error = "unknown option '" + arg + "'";
      return false;
    }
    if (!inlineValue) {
      if (i + 1 >= argc) {
        *error = arg + " wants a value";
        return false;
      }
      // Stepping past the value keeps the loop from reading it again as a file or option. It is
      // taken whatever it looks like: "-o --mode 16" names the output "--mode" and leaves 16 as
      // the input file.
      value = argv[++i];
    }
    // A bad value is reported ahead of a misplaced or missing option. When an option is repeated,
    // the last value wins.
    if (std::string e = option->apply(*options, value); !e.empty()) {
      *error = e;
      return false;
    }
    given |= option->bit;
  }

  if (options->input.empty()) {
    *error = name + " wants a file";
    return false;
  }
  // Done after the loop so that the order of kOptions, not that of the command line, decides which
  // error is shown: "--info F -o x --kind icon" complains about --kind.
  for (const OptionSpec& o : kOptions) {
    if ((given & o.bit) && !(o.commands & bit(command->command))) {
      *error = o.misplaced;
      return false;
    }
  }
  // Every required bit must be present. from-png needs 4 + 1 + 8 = 13; with only -o and --mode
  // given the set is 12, so the command is refused.
  if ((given & command->required) != command->required) {
    *error = command->missing;
    return false;
  }
  return true;
}

}  // namespace picconv
