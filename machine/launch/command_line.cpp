#include "machine/launch/command_line.h"

#include <charconv>

#include "machine/launch/build_version.h"

namespace machine::host {
namespace {

// One option: its name, the name of its value (nullptr when it takes none), its line in --help, and
// what it does to the command line (an error text, empty when the value is fine).
struct OptionSpec {
  const char* name;
  const char* value;
  const char* help;
  std::string (*apply)(CommandLine& line, const std::string& value);
};

std::string parseScale(CommandLine& line, const std::string& value) {
  int n = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, n);
  if (ec != std::errc() || ptr != end || n < 1 || n > kMaxScale) {
    return "--scale takes a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" + value + "'";
  }
  line.options.scale = n;
  return {};
}

std::string parseReplay(CommandLine& line, const std::string& value) {
  if (value.empty()) return "--replay needs a scenario file";
  line.options.replay = value;
  return {};
}

std::string parseRecord(CommandLine& line, const std::string& value) {
  if (value.empty()) return "--record needs a file name";
  line.options.record = value;
  return {};
}

const OptionSpec kOptions[] = {
    {"--help", nullptr, "show this text and exit",
     [](CommandLine& line, const std::string&) {
       line.action = CommandLine::Action::help;
       return std::string();
     }},
    {"--version", nullptr, "show the version and exit",
     [](CommandLine& line, const std::string&) {
       line.action = CommandLine::Action::version;
       return std::string();
     }},
    {"--fullscreen", nullptr, "start in full screen",
     [](CommandLine& line, const std::string&) {
       line.options.fullscreen = true;
       return std::string();
     }},
    {"--scale", "N", "show the screen N times enlarged (1-16; default: the largest that fits)", parseScale},
    {"--replay", "FILE",
     "run without a window under the scenario FILE (the replay tool's language); exit status 0\n"
     "when every expectation held, 1 when one failed, 2 for a bad scenario",
     parseReplay},
    {"--record", "FILE.scn", "record the session's input to FILE.scn, a scenario the replay tool runs",
     parseRecord},
};

// The keys the window itself answers, whatever the program does with the others.
const char* const kWindowKeys[][2] = {
    {"Alt+Enter", "toggle full screen"},
    {"PrintScreen", "save the screen as a PNG picture in the current folder"},
};

const OptionSpec* findOption(const std::string& name) {
  for (const OptionSpec& o : kOptions) {
    if (name == o.name) return &o;
  }
  return nullptr;
}

// The width of the left column of --help: the longest option with its value, "--record FILE.scn".
constexpr size_t kColumn = 17;

// One line of --help: the left column, then the text, its further lines under its first.
std::string helpLine(std::string left, const std::string& text) {
  if (left.size() < kColumn) left.resize(kColumn, ' ');
  std::string line = "  " + left + " ";
  for (char c : text) {
    line += c;
    if (c == '\n') line += std::string(kColumn + 3, ' ');
  }
  return line + "\n";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  auto fail = [&](std::string error) {
    line = {};
    line.action = CommandLine::Action::usageError;
    line.error = std::move(error);
    return line;
  };
  CommandLine::Action asked = CommandLine::Action::run;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionSpec* option = arg.rfind("--", 0) == 0 ? findOption(name) : nullptr;
    if (option == nullptr) return fail("unknown argument '" + arg + "'");
    std::string value;
    if (option->value == nullptr) {
      if (equals != std::string::npos) return fail(name + " takes no value");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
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
  line.action = asked;
  return line;
}

std::string usageText(const ProgramInfo& program, const std::vector<std::string>& dataFolders) {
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
  // Only a program with icon or button files of its own looks for them.
  if (program.dataFiles != nullptr && program.dataFiles[0] != nullptr) {
    text += "  Its icon and button pictures come from the current folder when they are there, else from:\n";
    for (const std::string& folder : dataFolders) text += "    " + folder + "\n";
  }
  return text;
}

std::string versionText(const ProgramInfo& program) {
  if (program.version != nullptr) {
    return std::string(program.name) + " " + program.version + " (uikit " + kBuildVersion + ")\n";
  }
  std::string text = std::string(program.name) + " " + kBuildVersion;
  if (*kBuildCommit != 0) text += std::string(" (commit ") + kBuildCommit + ")";
  return text + "\n";
}

}  // namespace machine::host
