// SPDX-License-Identifier: MIT
#include "machine/scenario/session_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "machine/dos/file_access.h"
#include "machine/host/scripted/scripted_host.h"
#include "machine/scenario/scenario.h"

namespace machine::scenario {
namespace {

using host::Frame;
using host::Host;
using host::Machine;
using host::ProgramExit;
using host::ScriptedHost;

constexpr int64_t ms = 1000;

// The machine side: counts the program's mouse reads and hides the cursor when the pointer enters
// the area left of x = 10, as the driver's conditional-off area does.
class PolledMachine final : public Machine {
 public:
  Frame frame() override {
    Frame f;
    f.cursor.visible = !hidden;
    f.cursor.x = x;
    f.cursor.y = y;
    return f;
  }
  void pointerMoved(int nx, int ny) override {
    x = nx;
    y = ny;
    if (x < 10) hidden = true;
    events.push_back("move " + std::to_string(x) + " " + std::to_string(y));
  }
  void buttonsChanged(unsigned buttons) override { events.push_back("buttons " + std::to_string(buttons)); }
  void keyTyped(uint8_t scan, uint8_t c) override {
    events.push_back("key " + std::to_string(scan) + " " + std::to_string(c));
  }
  void modifiersChanged(uint8_t flags) override { events.push_back("flags " + std::to_string(flags)); }
  uint64_t buttonReads() override { return reads; }
  void frameShown() override { ++framesShown; }
  int64_t nextTimerInterrupt() override { return 4242; }

  int x = 0, y = 0;
  bool hidden = false;
  uint64_t reads = 0;
  int framesShown = 0;
  std::vector<std::string> events;
};

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Recording {
  Recording() : recorder(host, "prog 1.2.3", [this] { return signalled; }) {
    std::filesystem::remove(path);
    std::string error;
    EXPECT_TRUE(recorder.open(path, &error)) << error;
    recorder.attach(&machine);
    recorder.service(true);  // the program's first call: time 0 once it returns
  }
  ~Recording() {
    std::filesystem::remove(path);
    // A recording never finished leaves its temporary file, PATH.PID.part.
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().filename().string().rfind(path + ".", 0) == 0) std::filesystem::remove(entry.path());
  }
  // The program's next call into the machine, `micros` later.
  void call(int64_t micros) {
    host.advance(micros);
    recorder.service(true);
  }
  std::vector<std::string> finish(int status) {
    std::string error;
    EXPECT_TRUE(recorder.finish(status, &error)) << error;
    std::vector<std::string> lines = linesOf(path);
    EXPECT_GE(lines.size(), 3u);
    if (lines.size() >= 3) {
      EXPECT_EQ(lines[0].rfind("# prog 1.2.3, recorded ", 0), 0u) << lines[0];
      EXPECT_EQ(lines[2].rfind("clock 08:00:00.000020 ", 0), 0u) << lines[2];
      lines.erase(lines.begin(), lines.begin() + 3);
    }
    return lines;
  }

  // One file per test: the tests may run at once in one folder.
  const std::string path =
      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".scn";
  ScriptedHost host;
  PolledMachine machine;
  bool signalled = false;
  SessionRecorder recorder;
};

TEST(SessionRecorder, WritesInputAtItsMachineTimeAndPassesItOn) {
  Recording r;
  r.host.advance(1500);
  r.host.setButtons(1);
  r.call(250);
  r.host.setButtons(3);
  r.host.setButtons(1);
  r.host.setButtons(5);
  r.host.setButtons(1);
  r.host.typeKey(28, 13);
  r.host.typeKey(30, 'a');
  r.host.typeKey(57, ' ');
  r.host.typeKey(0x56, '<');  // the key beside left Shift on a European keyboard
  r.host.setModifiers(0x22);  // left Shift and Num Lock
  r.call(10 * ms);
  r.host.setModifiers(0x20);
  r.host.setButtons(0);
  EXPECT_EQ(r.finish(4), (std::vector<std::string>{
                             "at 1.5 press left",
                             "at 1.77 press right",
                             "at 1.77 release right",
                             "at 1.77 press middle",
                             "at 1.77 release middle",
                             "at 1.77 key Enter",
                             "at 1.77 type a",
                             "at 1.77 key 57 32",
                             "at 1.77 key 86 60",
                             "at 1.77 hold lshift",
                             "at 1.77 hold numlock",
                             "at 11.79 free lshift",
                             "at 11.79 release left",
                             "# The program ended here, with status 4.",
                             "at 1011.79 expect exit 4",
                         }));
  EXPECT_EQ(r.machine.events, (std::vector<std::string>{"buttons 1", "buttons 3", "buttons 1", "buttons 5",
                                                        "buttons 1", "key 28 13", "key 30 97", "key 57 32",
                                                        "key 86 60", "flags 34", "flags 32", "buttons 0"}));
}

// Moves the program never read are left out; the recording holds no more moves than it polled.
TEST(SessionRecorder, KeepsOnlyMovesTheProgramCouldSee) {
  Recording r;
  r.host.advance(100);
  r.host.movePointer(20, 20);
  r.host.advance(100);
  r.host.movePointer(21, 22);  // replaces the unread one
  r.call(100);
  r.machine.reads = 1;  // the program reads the mouse: (21, 22) was seen
  r.call(100);
  r.host.movePointer(30, 30);
  r.host.movePointer(31, 31);
  r.host.setButtons(1);  // a press is seen with the pointer where it is
  r.call(100);
  r.host.movePointer(40, 40);
  r.machine.reads = 2;
  r.host.movePointer(41, 40);  // the one before was read; this one never is
  r.call(100);
  r.host.movePointer(5, 40);  // into the area that hides the cursor: kept though never read
  r.host.movePointer(50, 40);
  EXPECT_EQ(r.finish(0), (std::vector<std::string>{
                             "at 0.2 move 21 22",
                             "at 0.44 move 31 31",
                             "at 0.44 press left",
                             "at 0.56 move 40 40",
                             "at 0.68 move 5 40",
                             "at 0.68 move 50 40",  // the last position, for the cursor's place
                             "# The program ended here, with status 0.",
                             "at 1000.68 expect exit 0",
                         }));
  EXPECT_EQ(r.machine.events.size(), 9u);  // every move reached the machine
}

TEST(SessionRecorder, AClosedWindowIsInputASignalStopsTheRecording) {
  for (bool signal : {false, true}) {
    Recording r;
    r.signalled = signal;
    r.host.advance(2 * ms);
    r.host.movePointer(3, 4);
    r.host.requestQuit();
    EXPECT_THROW(r.recorder.service(true), ProgramExit);
    r.host.typeKey(1, 27);  // input while the program ends is not recorded
    std::vector<std::string> expected;
    if (signal) {
      expected = {"at 2 move 3 4", "# The recording was stopped here.", "at 2.02 expect running"};
    } else {
      expected = {"at 2 move 3 4", "at 2.02 close", "# The program ended here, with status 0.",
                  "at 1002.02 expect exit 0"};
    }
    EXPECT_EQ(r.finish(0), expected) << signal;
  }
}

// The recording changes nothing for the host and the machine: every other call is passed on.
TEST(SessionRecorder, PassesEverythingElseOn) {
  Recording r;
  Machine& machine = r.recorder;
  machine.frameShown();
  EXPECT_EQ(r.machine.framesShown, 1);
  EXPECT_EQ(machine.nextTimerInterrupt(), 4242);
  r.machine.x = 7;
  EXPECT_EQ(machine.frame().cursor.x, 7);
  r.machine.reads = 9;
  EXPECT_EQ(machine.buttonReads(), 9u);
  Host& host = r.recorder;
  EXPECT_EQ(host.now(), r.host.now());
  EXPECT_EQ(host.midnightEpoch(), r.host.midnightEpoch());
  r.host.setMousePresent(false);
  EXPECT_FALSE(host.mousePresent());
  host.displayOpened(320, 200);
  EXPECT_TRUE(r.host.displayOpen());
  EXPECT_EQ(r.host.displayWidth(), 320);
  host.speaker(440);
  ASSERT_EQ(r.host.speakerLog().size(), 1u);
  EXPECT_EQ(r.host.speakerLog()[0].hz, 440u);
  host.writeStandardOutput("ok", 2);
  EXPECT_EQ(r.host.standardOutput(), "ok");
  host.displayClosed();
  EXPECT_FALSE(r.host.displayOpen());
  const int64_t before = r.host.now();
  host.sleepUntil(before + 5 * ms);
  EXPECT_EQ(r.host.now(), before + 5 * ms);
}

// Each line reaches the file as it is written, under a temporary name until the recording ends.
TEST(SessionRecorder, WritesThroughATemporaryFileRenamedAtTheEnd) {
  Recording r;
  r.host.setButtons(1);
  const std::string temporary = r.path + "." + std::to_string(getpid()) + ".part";
  EXPECT_FALSE(std::filesystem::exists(r.path));
  std::vector<std::string> sofar = linesOf(temporary);
  ASSERT_EQ(sofar.size(), 4u);
  EXPECT_EQ(sofar[3], "at 0 press left");
  r.finish(0);
  EXPECT_TRUE(std::filesystem::exists(r.path));
  EXPECT_FALSE(std::filesystem::exists(temporary));

  // A target that cannot take the name at the end (a folder made there meanwhile): the recording
  // stays under its temporary name.
  {
    ScriptedHost host;
    PolledMachine machine;
    SessionRecorder recorder(host, "prog");
    std::string error;
    std::filesystem::remove_all("a_folder.scn");  // what a failed run left
    ASSERT_TRUE(recorder.open("a_folder.scn", &error)) << error;
    std::filesystem::create_directory("a_folder.scn");
    recorder.attach(&machine);
    recorder.service(true);
    EXPECT_FALSE(recorder.finish(0, &error));
    const std::string kept = "a_folder.scn." + std::to_string(getpid()) + ".part";
    EXPECT_NE(error.find("the recording is kept in " + kept), std::string::npos) << error;
    EXPECT_EQ(linesOf(kept).back(), "at 1000 expect exit 0");
    std::filesystem::remove(kept);
    std::filesystem::remove("a_folder.scn");
  }

  ScriptedHost host;
  SessionRecorder recorder(host, "prog");
  std::string error;
  EXPECT_FALSE(recorder.open("no/such/folder/x.scn", &error));
  EXPECT_NE(error.find("no/such/folder/x.scn"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

int writesBeforeFull = 0;
// A disk that fills: the write after `writesBeforeFull` more gets half of its bytes down, then ENOSPC.
int fillTheDisk(dos::SaveStep step) {
  return step == dos::SaveStep::Write && writesBeforeFull-- == 0 ? ENOSPC : 0;
}

// A disk that fills during a recording leaves whole lines that replay, and says where they are; one
// full from the start leaves nothing.
TEST(SessionRecorder, AFullDiskKeepsWholeLinesAndSaysWhere) {
  const std::string path = "full_disk.scn", temporary = path + "." + std::to_string(getpid()) + ".part";
  std::filesystem::remove(temporary);
  {
    ScriptedHost host;
    PolledMachine machine;
    SessionRecorder recorder(host, "prog");
    writesBeforeFull = 0;
    dos::setSaveFaultHook(fillTheDisk);
    std::string error;
    EXPECT_FALSE(recorder.open(path, &error));
    dos::setSaveFaultHook(nullptr);
    EXPECT_EQ(error, path + ": No space left on device");
    EXPECT_FALSE(std::filesystem::exists(temporary));
  }
  ScriptedHost host;
  PolledMachine machine;
  SessionRecorder recorder(host, "prog");
  writesBeforeFull = 3;  // the header, the clock and the press
  dos::setSaveFaultHook(fillTheDisk);
  std::string error;
  ASSERT_TRUE(recorder.open(path, &error)) << error;
  recorder.attach(&machine);
  recorder.service(true);
  host.setButtons(1);
  host.advance(50 * ms);
  host.setButtons(0);
  EXPECT_FALSE(recorder.finish(0, &error));
  dos::setSaveFaultHook(nullptr);
  EXPECT_EQ(error, path + ": No space left on device; the recording up to then is kept in " + temporary);
  const std::vector<std::string> kept = linesOf(temporary);
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(kept.back(), "at 0 press left");
  Scenario scenario;
  ParseError parseError;
  EXPECT_TRUE(loadScenario(temporary, scenario, parseError)) << parseError.line << ": " << parseError.message;
  EXPECT_FALSE(std::filesystem::exists(path));
  std::filesystem::remove(temporary);
}

}  // namespace
}  // namespace machine::scenario
