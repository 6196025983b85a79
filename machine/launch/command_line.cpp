// SPDX-License-Identifier: MIT
#include "machine/launch/command_line.h"

#include <charconv>
#include <cstdlib>

#include "machine/launch/build_version.h"

namespace machine::launch {
namespace {

// One option: its name, the name of its value (nullptr when it takes none), its line in --help, and
// what it does to the command line (an error text, empty when the value is fine).
struct OptionSpec {
  // Compared whole, dashes included, with the part of an argument before its first '=';
  // abbreviations are not matched.
  const char* name;
  // Besides its place in the help, this decides how parseWith reads the argument: nullptr refuses
  // "=...", anything else makes a value compulsory.
  const char* value;
  const char* help;
  // Called for each occurrence, so a repeated option overwrites its earlier value. Options that
  // take no value are handed an empty string.
  std::string (*apply)(CommandLine& line, const std::string& value);
  // Decides what parseReplayOptions accepts and what replayOptionsHelp lists; the full command
  // line takes these options as well.
  bool replayFile = false;  // one of the options of the files a replay makes
};

std::string parseScale(CommandLine& line, const std::string& value) {
  int n = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, n);
  // The whole value must be the number: "4x" parses as 4 but leaves ptr at the x, an empty value
  // or "+4" fails in ec, and a number too large for int is reported there too.
  if (ec != std::errc() || ptr != end || n < 1 || n > kMaxScale) {
    return "--scale takes a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" + value + "'";
  }
  line.options.scale = n;
  return {};
}

std::string parseReplay(CommandLine& line, const std::string& value) {
  // An empty name has to be refused, as "--replay=" can deliver one: parseWith reads an empty
  // replay field as the option not being given.
  if (value.empty()) return "--replay needs a scenario file";
  line.options.replay = value;
  return {};
}

std::string parseRecord(CommandLine& line, const std::string& value) {
  if (value.empty()) return "--record needs a file name";
  line.options.record = value;
  return {};
}

std::string parseGif(CommandLine& line, const std::string& value) {
  // An empty gif field stands for no GIF in parseWith's later checks, so it must never come from
  // an accepted option.
  if (value.empty()) return "--gif needs a file name";
  line.options.movie.gif = value;
  return {};
}

std::string parseWav(CommandLine& line, const std::string& value) {
  if (value.empty()) return "--wav needs a file name";
  line.options.movie.wav = value;
  return {};
}

constexpr int kMaxFps = 50;  // a GIF shows a frame for whole hundredths, viewers 2 at the least

std::string parseFps(CommandLine& line, const std::string& value) {
  int n = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, n);
  if (ec != std::errc() || ptr != end || n < 1 || n > kMaxFps)
    return "--fps takes a whole number from 1 to " + std::to_string(kMaxFps) + ", not '" + value + "'";
  line.options.movie.fps = n;
  return {};
}

std::string parseSpeed(CommandLine& line, const std::string& value) {
  char* end = nullptr;
  // strtod is skipped for an empty value, which leaves end null; the test below therefore checks
  // for empty before it reads *end. With "2x" end stops at the x, and with "abc" at the a, so both
  // are refused.
  const double x = value.empty() ? 0 : std::strtod(value.c_str(), &end);
  // The range is written as a negated "inside" test so that NaN, for which both comparisons are
  // false, is refused as well.
  if (value.empty() || *end != 0 || !(x >= 0.01 && x <= 1000))
    return "--speed takes a number from 0.01 to 1000, not '" + value + "'";
  line.options.movie.speed = x;
  return {};
}

// Both help texts list the options in this order. A new option needs only an entry here, plus a
// check in parseWith if it depends on other options.
const OptionSpec kOptions[] = {
    {"--help", nullptr, "show this text and exit",
     [](CommandLine& line, const std::string&) {
       // This only requests the action; parseWith remembers the first such request and settles the
       // final action after its checks.
       line.action = CommandLine::Action::help;
       return std::string();
     }},
    {"--version", nullptr, "show the version and exit",
     [](CommandLine& line, const std::string&) {
       line.action = CommandLine::Action::version;
       return std::string();
     }},
    {"--in-pictures-folder", nullptr, "work in the pictures folder (below), not the current folder",
     [](CommandLine& line, const std::string&) {
       line.options.inPicturesFolder = true;
       return std::string();
     }},
    {"--fullscreen", nullptr, "start in full screen",
     [](CommandLine& line, const std::string&) {
       line.options.fullscreen = true;
       return std::string();
     }},
    {"--scale", "N", "show the screen N times enlarged (1-16; default: the largest that fits)", parseScale},
    {"--replay", "FILE",
     "run without a window under the scenario FILE (man uikit-scenario); exit\n"
     "status 0 when every expectation held, 1 when one failed, 2 for a bad scenario",
     parseReplay},
    {"--record", "FILE.scn", "record the session's input to FILE.scn, a scenario the replay tool runs",
     parseRecord},
    {"--gif", "OUT.gif", "make OUT.gif of the replay: a time-lapse of what the screen shows", parseGif, true},
    {"--fps", "N", "pictures of the GIF a second of the run (1-50; default 10)", parseFps, true},
    {"--speed", "X", "the GIF plays X times faster than the run (default 1)", parseSpeed, true},
    {"--no-cursor", nullptr, "the GIF without the mouse cursor",
     [](CommandLine& line, const std::string&) {
       line.options.movie.cursor = false;
       return std::string();
     },
     true},
    {"--wav", "OUT.wav", "make OUT.wav of the replay: the speaker over the run (16-bit, 44.1 kHz)", parseWav,
     true},
};

// The keys the window itself answers, whatever the program does with the others.
const char* const kWindowKeys[][2] = {
    {"Alt+Enter", "toggle full screen"},
    {"PrintScreen", "save the screen as a PNG picture in the current folder"},
    {"Shift+PrintScreen",
     "start capturing what the window shows to a GIF in the current folder;\nagain: stop and save it"},
};

// The result points into the static table, so it stays valid. With replayFilesOnly an option such
// as --scale gives nullptr, and parseWith reports it as an unknown argument.
const OptionSpec* findOption(const std::string& name, bool replayFilesOnly) {
  for (const OptionSpec& o : kOptions) {
    if (name == o.name && (o.replayFile || !replayFilesOnly)) return &o;
  }
  return nullptr;
}

// The width of the left column of --help: the longest option, "--in-pictures-folder".
constexpr size_t kColumn = 20;

// One line of --help: the left column, then the text, its further lines under its first.
std::string helpLine(std::string left, const std::string& text) {
  // A longer left part is kept whole and merely pushes its text to the right.
  if (left.size() < kColumn) left.resize(kColumn, ' ');
  std::string line = "  " + left + " ";
  for (char c : text) {
    line += c;
    // The 3 are the two leading spaces and the one after the column, so further lines start at
    // offset 23 like the first.
    if (c == '\n') line += std::string(kColumn + 3, ' ');
  }
  return line + "\n";
}

}  // namespace

namespace {

// Applies the arguments from left to right, stopping at the first error, and then checks the
// combinations, which can only be judged once every option is known and so do not depend on order.
CommandLine parseWith(const std::vector<std::string>& args, bool replayFilesOnly) {
  CommandLine line;
  auto fail = [&](std::string error) {
    // Drops everything the earlier options set, so a usage error never comes with half-filled
    // options.
    line = {};
    line.action = CommandLine::Action::usageError;
    line.error = std::move(error);
    return line;
  };
  // Kept apart from line.action, which a later option may overwrite: for "--help --version" this
  // stays at help while line.action ends as version.
  CommandLine::Action asked = CommandLine::Action::run;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const size_t equals = arg.find('=');
    // Without '=' the position is npos and the name is the whole argument. Only the first '='
    // splits: "--gif=a=b.gif" has the value "a=b.gif".
    const std::string name = arg.substr(0, equals);
    const OptionSpec* option = arg.rfind("--", 0) == 0 ? findOption(name, replayFilesOnly) : nullptr;
    if (option == nullptr) return fail("unknown argument '" + arg + "'");
    std::string value;
    if (option->value == nullptr) {
      if (equals != std::string::npos) return fail(name + " takes no value");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, so "--gif --wav" names a file "--wav".
      // Advancing i keeps it from being parsed as an option.
      value = args[++i];
    } else {
      return fail(name + " needs a value (" + option->value + ")");
    }
    const std::string error = option->apply(line, value);
    if (!error.empty()) return fail(error);
    // --help and --version win over anything else on the line, the first of them over the second.
    if (asked == CommandLine::Action::run) asked = line.action;
  }
  if (!line.options.record.empty() && !line.options.replay.empty())
    return fail("--record and --replay cannot be used together (a replay has no input to record)");
  const machine::scenario::MovieOptions& movie = line.options.movie;
  // Skipped for replayFilesOnly, where findOption does not accept --replay and the field is always
  // empty.
  if (!replayFilesOnly && movie.any() && line.options.replay.empty())
    return fail(std::string(movie.gif.empty() ? "--wav" : "--gif") +
                " needs --replay (a GIF or WAV is made from a scenario)");
  // A default-constructed copy shows which settings were changed. An option given with its default
  // value looks the same as one left out and passes without --gif.
  const machine::scenario::MovieOptions plain;
  if (movie.gif.empty() &&
      (movie.fps != plain.fps || movie.speed != plain.speed || movie.cursor != plain.cursor))
    return fail("--fps, --speed and --no-cursor are for --gif");
  // Reached only when every argument and combination was accepted; an error returns earlier, even
  // after --help.
  line.action = asked;
  return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  return parseWith(args, false);
}

// Accepts just the options marked replayFile, with the same value checks and the same need of
// --gif for --fps, --speed and --no-cursor.
CommandLine parseReplayOptions(const std::vector<std::string>& args) {
  return parseWith(args, true);
}

std::string replayOptionsHelp() {
  std::string text;
  for (const OptionSpec& o : kOptions) {
    if (!o.replayFile) continue;
    std::string left = o.name;
    if (o.value != nullptr) left += std::string(" ") + o.value;
    text += helpLine(left, o.help);
  }
  return text;
}

// Builds the text from the same option table the parser uses, so the two cannot list different
// options. The folders are passed in by the caller and only printed here.
std::string usageText(const ProgramInfo& program, const std::vector<std::string>& dataFolders,
                      const std::string& picturesFolder) {
  std::string text = "Usage: " + std::string(program.name) + " [OPTION]...\n";
  text += std::string(program.name) + ": " + program.summary + ".\n\nOptions:\n";
  for (const OptionSpec& o : kOptions) {
    std::string left = o.name;
    if (o.value != nullptr) left += std::string(" ") + o.value;
    text += helpLine(left, o.help);
  }
  text += "\nIn the window:\n";
  for (const auto& key : kWindowKeys) text += helpLine(key[0], key[1]);
  text += "  closing the window ends the program\n";
  text += "\nFiles:\n  " + std::string(program.files) + "\n";
  text +=
      "  Screenshots (PrintScreen) are saved in the current folder too. The current folder is the\n"
      "  one the program is started in; with --in-pictures-folder (as the desktop menu starts it)\n"
      "  it is the pictures folder, made on first use:\n";
  // An empty folder name means there is none, and the text says so rather than showing a blank
  // line.
  text += "    " +
          (picturesFolder.empty() ? std::string("(none: the user has no home folder)") : picturesFolder) +
          "\n";
  // Only a program with icon or button files of its own looks for them.
  if (program.dataFiles != nullptr && program.dataFiles[0] != nullptr) {
    text += "  Its icon and button pictures come from the current folder when they are there, else from:\n";
    // Printed in the order the caller gave; an empty list is explained by the line below.
    for (const std::string& folder : dataFolders) text += "    " + folder + "\n";
    if (dataFolders.empty()) text += "    (no data folder found beside the program)\n";
  }
  return text;
}

// A program with its own version shows that first and the build's in brackets, without the commit.
// Otherwise the build's version is the program's, followed by the commit when it is known.
std::string versionText(const ProgramInfo& program) {
  if (program.version != nullptr) {
    return std::string(program.name) + " " + program.version + " (uikit " + kBuildVersion + ")\n";
  }
  std::string text = std::string(program.name) + " " + kBuildVersion;
  if (*kBuildCommit != 0) text += std::string(" (commit ") + kBuildCommit + ")";
  return text + "\n";
}

}  // namespace machine::launch
