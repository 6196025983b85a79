// SPDX-License-Identifier: MIT
#include "machine/launch/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/launch/build_version.h"

namespace machine::launch {
namespace {

using Action = CommandLine::Action;

// The table pins how arguments combine. A later --scale replaces an earlier one and the first of
// --help and --version wins, yet parsing still goes on after them: --fullscreen is kept beside
// --help, and an unknown argument turns the whole line into a usage error.
TEST(CommandLine, ArgumentsChooseTheActionAndTheWindow) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    bool fullscreen;
    int scale;
    const char* error;  // part of the error line, for usage errors
    // Rows that leave this out expect false, so only the row that gives the option has to name it.
    bool inPicturesFolder = false;
  };
  // Scale 0 stands for no --scale given, which is why a typed 0 has to be refused. The rows at 0
  // and 17 sit just outside the range, and 99999999999, too big for a 32-bit int, must get the
  // same range message rather than wrap to some other number.
  const Case cases[] = {
      {{}, Action::run, false, 0, ""},
      {{"--in-pictures-folder", "--scale", "2"}, Action::run, false, 2, "", true},
      {{"--in-pictures-folder=~/art"}, Action::usageError, false, 0, "takes no value"},
      {{"--fullscreen"}, Action::run, true, 0, ""},
      {{"--scale", "3"}, Action::run, false, 3, ""},
      {{"--scale=16"}, Action::run, false, 16, ""},
      {{"--scale", "1", "--fullscreen"}, Action::run, true, 1, ""},
      {{"--scale", "2", "--scale", "5"}, Action::run, false, 5, ""},  // the last one counts
      {{"--help"}, Action::help, false, 0, ""},
      {{"--fullscreen", "--help"}, Action::help, true, 0, ""},
      {{"--version"}, Action::version, false, 0, ""},
      {{"--version", "--help"}, Action::version, false, 0, ""},  // the first of them wins
      {{"--help", "--bogus"}, Action::usageError, false, 0, "'--bogus'"},
      {{"picture.pic"}, Action::usageError, false, 0, "'picture.pic'"},
      {{"-h"}, Action::usageError, false, 0, "'-h'"},
      {{"--"}, Action::usageError, false, 0, "'--'"},
      {{""}, Action::usageError, false, 0, "''"},
      {{"--scale"}, Action::usageError, false, 0, "needs a value"},
      {{"--scale", "0"}, Action::usageError, false, 0, "1 to 16"},
      {{"--scale", "17"}, Action::usageError, false, 0, "1 to 16"},
      {{"--scale", "-2"}, Action::usageError, false, 0, "'-2'"},
      {{"--scale", "2x"}, Action::usageError, false, 0, "'2x'"},
      {{"--scale="}, Action::usageError, false, 0, "''"},
      {{"--scale", "99999999999"}, Action::usageError, false, 0, "1 to 16"},
      {{"--fullscreen=yes"}, Action::usageError, false, 0, "takes no value"},
      {{"--helpme"}, Action::usageError, false, 0, "'--helpme'"},
  };
  for (const Case& c : cases) {
    std::string line;
    // Brackets keep an empty argument visible in a failure message: {""} prints as [] where no
    // arguments print nothing.
    for (const std::string& a : c.args) line += " [" + a + "]";
    const CommandLine got = parseCommandLine(c.args);
    EXPECT_EQ(got.action, c.action) << line;
    EXPECT_EQ(got.options.fullscreen, c.fullscreen) << line;
    // Checked for usage errors too: a refused value such as 17 must leave the scale at 0.
    EXPECT_EQ(got.options.scale, c.scale) << line;
    EXPECT_EQ(got.options.inPicturesFolder, c.inPicturesFolder) << line;
    if (c.action == Action::usageError) {
      // Only a part is looked for, so the wording around it may change; the quoted rows still make
      // sure that the message repeats the offending text.
      EXPECT_NE(got.error.find(c.error), std::string::npos) << line << ": " << got.error;
    } else {
      EXPECT_EQ(got.error, "") << line;
    }
  }
}

TEST(CommandLine, ReplayNamesAScenarioFile) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    // One column serves both outcomes, and the action decides which of them it is compared with.
    const char* replay;  // the scenario file, or part of the error line for usage errors
  };
  // A missing value and an empty one are different errors: --replay at the end of the line lacks
  // its argument, while --replay= and a following "" do give one, but it names no file.
  const Case cases[] = {
      {{"--replay", "clicks.scn"}, Action::run, "clicks.scn"},
      {{"--replay=dir/a b.scn"}, Action::run, "dir/a b.scn"},
      {{"--replay", "a.scn", "--replay", "b.scn"}, Action::run, "b.scn"},
      {{"--replay", "--help"}, Action::run, "--help"},  // the value is the next argument, whatever it is
      {{"--replay", "a.scn", "--version"}, Action::version, "a.scn"},
      {{"--replay"}, Action::usageError, "needs a value (FILE)"},
      {{"--replay="}, Action::usageError, "needs a scenario file"},
      {{"--replay", ""}, Action::usageError, "needs a scenario file"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += " [" + a + "]";
    const CommandLine got = parseCommandLine(c.args);
    EXPECT_EQ(got.action, c.action) << line;
    if (c.action == Action::usageError) {
      EXPECT_NE(got.error.find(c.replay), std::string::npos) << line << ": " << got.error;
      // A usage error hands back no scenario name, so a caller cannot pick up a half-parsed one.
      EXPECT_EQ(got.options.replay, "") << line;
    } else {
      EXPECT_EQ(got.options.replay, c.replay) << line;
    }
  }
  EXPECT_EQ(parseCommandLine({}).options.replay, "");
}

TEST(CommandLine, RecordNamesTheRecordingFile) {
  struct Case {
    std::vector<std::string> args;
    // This pointer alone chooses the branch below, so a row with nullptr must also give its error
    // text.
    const char* record;  // the file, or nullptr for a usage error
    const char* error;
  };
  const Case cases[] = {
      {{"--record", "bug.scn"}, "bug.scn", ""},
      {{"--record=dir/a b.scn", "--scale", "3"}, "dir/a b.scn", ""},
      {{"--record"}, nullptr, "needs a value (FILE.scn)"},
      {{"--record="}, nullptr, "--record needs a file name"},
      {{"--record", "a.scn", "--replay", "b.scn"}, nullptr, "cannot be used together"},
  };
  for (const Case& c : cases) {
    const CommandLine got = parseCommandLine(c.args);
    // Each row needs at least one argument, as the label is simply the first one.
    const std::string line = c.args[0];
    if (c.record == nullptr) {
      EXPECT_EQ(got.action, Action::usageError) << line;
      EXPECT_NE(got.error.find(c.error), std::string::npos) << line << ": " << got.error;
      // The row with both options matters most here: a.scn was a valid name, but the clash with
      // --replay must still leave record empty.
      EXPECT_EQ(got.options.record, "") << line;
    } else {
      EXPECT_EQ(got.action, Action::run) << line;
      EXPECT_EQ(got.options.record, c.record) << line;
    }
  }
  EXPECT_EQ(parseCommandLine({}).options.record, "");
}

// The same movie options go through two parsers. On the main command line they need --replay; the
// replay tool already has its scenario, so there --replay is refused as an unknown option, like
// --fullscreen.
TEST(CommandLine, ReplayFilesGoWithAReplay) {
  struct Case {
    std::vector<std::string> args;
    bool replayTool;    // parsed as the replay tool's options after PROGRAM SCENARIO
    const char* error;  // part of the error line; nullptr when the line is fine
    // Filled by position: gif, fps, speed, cursor, wav. The rows with only --gif or --wav
    // therefore also pin the defaults of 10 frames a second, speed 1 and the cursor shown.
    machine::scenario::MovieOptions movie;
  };
  // A sound file may be written without a GIF, but --fps and --no-cursor without --gif are errors
  // even beside --wav. The nan row is there because NaN compares false with both limits, so a test
  // for too small or too large alone would let it through.
  const Case cases[] = {
      {{"--replay", "a.scn", "--gif", "a.gif"}, false, nullptr, {"a.gif", 10, 1, true, ""}},
      {{"--replay", "a.scn", "--gif=a.gif", "--fps", "25", "--speed", "4", "--no-cursor", "--wav", "a.wav"},
       false,
       nullptr,
       {"a.gif", 25, 4, false, "a.wav"}},
      {{"--replay", "a.scn", "--wav", "a.wav"}, false, nullptr, {"", 10, 1, true, "a.wav"}},
      {{"--gif", "a.gif", "--speed", "0.5"}, true, nullptr, {"a.gif", 10, 0.5, true, ""}},
      {{}, true, nullptr, {}},
      {{"--gif", "a.gif"}, false, "--gif needs --replay", {}},
      {{"--wav", "a.wav"}, false, "--wav needs --replay", {}},
      {{"--replay", "a.scn", "--fps", "5"}, false, "are for --gif", {}},
      {{"--no-cursor", "--wav", "a.wav"}, true, "are for --gif", {}},
      {{"--gif", "a.gif", "--fps", "0"}, true, "1 to 50", {}},
      {{"--gif", "a.gif", "--fps", "51"}, true, "1 to 50", {}},
      {{"--gif", "a.gif", "--fps", "12x"}, true, "'12x'", {}},
      {{"--gif", "a.gif", "--speed", "0"}, true, "0.01 to 1000", {}},
      {{"--gif", "a.gif", "--speed", "2x"}, true, "'2x'", {}},
      {{"--gif", "a.gif", "--speed", "nan"}, true, "'nan'", {}},
      {{"--gif="}, true, "--gif needs a file name", {}},
      {{"--gif", "a.gif", "--fullscreen"}, true, "'--fullscreen'", {}},
      {{"--gif", "a.gif", "--replay", "b.scn"}, true, "'--replay'", {}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += " [" + a + "]";
    const CommandLine got = c.replayTool ? parseReplayOptions(c.args) : parseCommandLine(c.args);
    if (c.error != nullptr) {
      EXPECT_EQ(got.action, Action::usageError) << line;
      EXPECT_NE(got.error.find(c.error), std::string::npos) << line << ": " << got.error;
      // After an error the options are not compared, so the empty movie in those rows expects
      // nothing.
      continue;
    }
    EXPECT_EQ(got.action, Action::run) << line << ": " << got.error;
    const machine::scenario::MovieOptions& m = got.options.movie;
    EXPECT_EQ(m.gif, c.movie.gif) << line;
    EXPECT_EQ(m.fps, c.movie.fps) << line;
    // Exact equality works for these speeds since 0.5, 1 and 4 have exact binary values.
    EXPECT_EQ(m.speed, c.movie.speed) << line;
    EXPECT_EQ(m.cursor, c.movie.cursor) << line;
    EXPECT_EQ(m.wav, c.movie.wav) << line;
  }
}

TEST(CommandLine, UsageNamesTheProgramItsOptionsKeysAndFolders) {
  // The list carries no length; the nullptr ends it.
  const char* const dataFiles[] = {"painter.icn", nullptr};
  const ProgramInfo program{"paintbox", "a paint program", "Saved pictures go to the current folder.",
                            nullptr, dataFiles};
  const std::string text =
      usageText(program, {"/opt/pb/share/paintbox", "/src/build/run"}, "/home/u/Bilder/paintbox");
  // The parts that end in a newline also require the folder or text to close its line, with
  // nothing printed after it.
  for (const char* part :
       {"Usage: paintbox [OPTION]...\n", "paintbox: a paint program.\n", "--help", "--version",
        "--fullscreen", "--scale N", "--replay FILE", "--record FILE.scn", "Alt+Enter", "PrintScreen",
        "Saved pictures go to the current folder.", "current folder", "/opt/pb/share/paintbox\n",
        "/src/build/run\n", "--in-pictures-folder", "/home/u/Bilder/paintbox\n"}) {
    EXPECT_NE(text.find(part), std::string::npos) << "missing: " << part << "\n" << text;
  }
}

// Every option's text starts in one column, its further lines too; a program without icon or
// button files of its own names no folders to look for them in.
TEST(CommandLine, UsageLinesUpAndNamesDataFoldersOnlyWhenThereAreDataFiles) {
  // With the fifth value left out the program has no data files, yet a folder is still passed
  // below, so its absence from the text comes from the program and not from an empty list.
  const ProgramInfo program{"hello", "a greeting", "It reads and writes no files.", nullptr};
  const std::string text = usageText(program, {"/opt/hello/share"}, "/home/u/Pictures/paintbox");
  EXPECT_EQ(text.find("/opt/hello/share"), std::string::npos) << text;
  EXPECT_EQ(text.find("icon and button pictures"), std::string::npos) << text;
  // Each line of the options: the option from column 2, its text (or the text's next line) from
  // column 23, after a blank.
  size_t start = text.find("Options:\n") + 9;
  // The blank line closes the options. end is the newline of the last option line, so that line is
  // still checked and start then moves to end + 1, which stops the loop.
  const size_t end = text.find("\n\n", start);
  ASSERT_NE(end, std::string::npos) << text;
  while (start < end) {
    const size_t next = text.find('\n', start);
    const std::string line = text.substr(start, next - start);
    // This must stay an ASSERT: the next two checks read columns 22 and 23, which a shorter line
    // does not have.
    ASSERT_GT(line.size(), 23u) << line;
    EXPECT_EQ(line[22], ' ') << "[" << line << "]";
    EXPECT_NE(line[23], ' ') << "[" << line << "]";
    start = next + 1;
  }
}

TEST(CommandLine, VersionIsTheProgramAndTheBuildsVersion) {
  const ProgramInfo program{"cutedit", "", "", nullptr};
  const std::string text = versionText(program);
  // rfind with position 0 can match only at the very start, so this tests a prefix; the blank in
  // it keeps a longer name from passing.
  EXPECT_EQ(text.rfind("cutedit ", 0), 0u) << text;
  EXPECT_EQ(text.back(), '\n');
  // "NAME X.Y.Z" with, from a checkout, " (commit HASH)".
  EXPECT_NE(text.find_first_of("0123456789"), std::string::npos) << text;
}

TEST(CommandLine, AProgramOfItsOwnShowsItsVersionAndTheToolkits) {
  // Fields are named here because the data files are skipped; the names must stay in the order in
  // which ProgramInfo declares them.
  const ProgramInfo program{.name = "hello", .summary = "", .files = "", .entry = nullptr, .version = "2.1"};
  // The program's own version comes first and the build's moves into the brackets, so both can be
  // read from one line.
  EXPECT_EQ(versionText(program), std::string("hello 2.1 (uikit ") + kBuildVersion + ")\n");
}

}  // namespace
}  // namespace machine::launch
