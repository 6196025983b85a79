// SPDX-License-Identifier: MIT
// Every reader of the system's files refuses what is not a regular file as it refuses a missing one,
// and returns at once: a FIFO without a writer would otherwise block the open for good.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/scratch_folder.h"
#include "tests/uikit/machine_test.h"
#include "uikit/controls/button.h"
#include "uikit/controls/icon_button.h"
#include "uikit/controls/icon_set.h"
#include "uikit/pictures/picture.h"
#include "uikit/pictures/window.h"

namespace uikit::testing {
namespace {

class FileReadersTest : public MachineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    start(Mode::VgaHigh);
  }
  // A FIFO, or a folder, under the name.
  void putInTheWay(const char* name) {
    if (GetParam())
      ASSERT_EQ(mkfifo(name, 0600), 0);
    else
      ASSERT_EQ(mkdir(name, 0700), 0);
  }
  test_support::ScratchFolder folder_{"readers"};
};

TEST_P(FileReadersTest, RefuseWhatIsNotARegularFile) {
  putInTheWay("fz.icn");
  putInTheWay("fz.btn");
  putInTheWay("fz");
  putInTheWay("Fz.w");

  IconButton icon;
  icon.init(10, 10, "fz");
  EXPECT_EQ(icon.image, nullptr);

  IconSet set;
  set.init(10, 50, "fz");
  EXPECT_EQ(set.lastFrame, -1);
  EXPECT_EQ(host().standardOutput(), "\a");  // as for a missing file

  Button button;
  button.init(10, 100, "fz", 1);
  EXPECT_EQ(button.picture, nullptr);

  Picture picture;
  picture.init(110, 60);
  picture.load("fz");
  EXPECT_EQ(picture.imageData(), nullptr);

  Window window;
  window.init(100, 100, 40, 30, 15, 15, 1, "Fz");
  EXPECT_EQ(window.loadBackground(), 0);
  EXPECT_FALSE(window.holdsBackground());
}

INSTANTIATE_TEST_SUITE_P(InTheWay, FileReadersTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "fifo" : "folder";
                         });

}  // namespace
}  // namespace uikit::testing
