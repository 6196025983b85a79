// SPDX-License-Identifier: MIT
// A save that fails in paintbox (the scissor's "Save: "), cutedit (the capture's "File: ") or the tour
// ("Save bg") keeps the old file and leaves no temporary file, and the user is told: the program's
// refusal sound and one line on standard error naming the file and the reason. The full disk and the
// unwritable folder come from the run time's save fault hook; a folder in the way is a real one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "cutedit/entry.h"
#include "machine/dos/file_access.h"
#include "machine/scenario/runner.h"
#include "machine/scenario/scenario.h"
#include "paintbox/entry.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tour/entry.h"

namespace {

namespace fs = std::filesystem;

// A box cut with the scissor and saved as "cut".
constexpr const char* kPaintboxSave = R"(wait 1500
click right 53 218
click left 55 140
drag left 200 200 260 250
click left 55 175
drag left 200 200 249 239
type cut
key Enter
wait 500
)";
constexpr const char* kPaintboxTarget = "cut";

// A box captured and saved as "pic.cut".
constexpr const char* kCuteditSave = R"(wait 1500
click left 40 5
click right 32 5
click left 15 76
drag left 100 100 119 109 3
click left 40 76
drag left 100 100 119 109 3
type pic
key Enter
wait 500
)";
constexpr const char* kCuteditTarget = "pic.cut";

// The desk under the Notes window sent to Notes.w.
constexpr const char* kTourSave = R"(wait 1500
click left 57 134
wait 500
)";
constexpr const char* kTourTarget = "Notes.w";

struct Program {
  const char* name;
  int (*entry)();
  const char* save;
  const char* target;
};
const Program kPaintbox{"paintbox", paintbox::main, kPaintboxSave, kPaintboxTarget};
const Program kCutedit{"cutedit", cutedit::main, kCuteditSave, kCuteditTarget};
const Program kTour{"tour", tour::main, kTourSave, kTourTarget};

dos::SaveStep faultStep;
int faultError;
int injectFault(dos::SaveStep step) {
  return step == faultStep ? faultError : 0;
}

struct Case {
  const char* what;
  const Program* program;
  int error;  // 0: a folder stands where the file would go
  dos::SaveStep step;
};

class FailedSaveTest : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override { dos::setSaveFaultHook(nullptr); }
  test_support::ScratchFolder folder_{"failed-save"};
};

TEST_P(FailedSaveTest, KeepsTheOldFileAndTellsTheUser) {
  const Case& c = GetParam();
  const Program& p = *c.program;
  const std::string target = p.target;
  const test_support::Bytes old = {'o', 'l', 'd'};
  if (c.error == 0) {
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
  } else {
    test_support::writeBytes(target, old);
    faultStep = c.step;
    faultError = c.error;
    dos::setSaveFaultHook(&injectFault);
  }
  machine::scenario::Scenario scenario;
  machine::scenario::ParseError parseError;
  ASSERT_TRUE(machine::scenario::parseScenario(p.save, scenario, parseError)) << parseError.message;
  machine::scenario::Runner runner(std::move(scenario), c.what);
  ASSERT_EQ(runner.run(p.entry), machine::scenario::Runner::kPassed) << runner.failure();
  machine::host::ScriptedHost& host = runner.host();

  const std::string program = p.name;
  const std::string reason = std::strerror(c.error == 0 ? EISDIR : c.error);
  EXPECT_EQ(host.standardError(), program + ": could not save " + target + ": " + reason + "\n");
  if (&p != &kCutedit) {
    // The toolkit's beep: 440 Hz, then 880 Hz.
    const auto& log = host.speakerLog();
    auto beep = std::find_if(log.begin(), log.end(), [](const auto& change) { return change.hz == 440; });
    ASSERT_NE(beep, log.end());
    ASSERT_NE(beep + 1, log.end());
    EXPECT_EQ((beep + 1)->hz, 880u);
    // (The tour rings the bell at start-up here: its wheel's icon file is not in the folder.)
    if (&p == &kPaintbox) {
      EXPECT_EQ(host.standardOutput(), "");
    }
  } else {
    EXPECT_EQ(host.standardOutput(), "\a");  // the bell it rings for a refused size
  }
  if (c.error == 0) {
    EXPECT_TRUE(fs::is_directory(target));
  } else {
    EXPECT_EQ(test_support::readBytes(target), old);
  }
  int entries = 0;
  for (const auto& e : fs::directory_iterator(folder_.path())) {
    EXPECT_EQ(e.path().filename(), target);
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailedSaveTest,
    ::testing::Values(Case{"paintbox_full_disk", &kPaintbox, ENOSPC, dos::SaveStep::Write},
                      Case{"paintbox_unwritable_folder", &kPaintbox, EACCES, dos::SaveStep::Create},
                      Case{"paintbox_folder_in_the_way", &kPaintbox, 0, dos::SaveStep::Rename},
                      Case{"cutedit_full_disk", &kCutedit, ENOSPC, dos::SaveStep::Write},
                      Case{"cutedit_failing_disk", &kCutedit, EIO, dos::SaveStep::Sync},
                      Case{"cutedit_folder_in_the_way", &kCutedit, 0, dos::SaveStep::Rename},
                      Case{"tour_full_disk", &kTour, ENOSPC, dos::SaveStep::Write},
                      Case{"tour_read_only_folder", &kTour, EROFS, dos::SaveStep::Create},
                      Case{"tour_folder_in_the_way", &kTour, 0, dos::SaveStep::Rename}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
