// SPDX-License-Identifier: MIT
// picconv's files: a failed save or read gives the system's reason, and a failed save leaves the
// file as it was.
#include "tools/picconv/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "machine/dos/file_access.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace picconv {
namespace {

// Plants a system error in one chosen step of a save, then checks the message returned and the
// file left on disk. The hook reads both variables while a save runs, so the test sets them before
// it installs failStep. Every step other than the chosen one gets 0, which lets the save get as
// far as the step under test.
int failing = 0;
dos::SaveStep failingStep = dos::SaveStep::Create;
int failStep(dos::SaveStep step) {
  return step == failingStep ? failing : 0;
}

TEST(FileIo, AFailedSaveSaysWhyAndKeepsTheOldFile) {
  test_support::ScratchFolder folder("file_io");
  { std::ofstream("out.btn") << "old"; }
  const std::vector<uint8_t> bytes = {1, 2, 3, 4};
  for (auto [step, e] : {std::pair{dos::SaveStep::Create, EPERM},
                         {dos::SaveStep::Write, ENOSPC},
                         {dos::SaveStep::Rename, EACCES}}) {
    SCOPED_TRACE(e);
    failing = e;
    failingStep = step;
    dos::setSaveFaultHook(failStep);
    std::string error;
    const bool saved = saveFile("out.btn", bytes, &error);
    // Removed before the checks, so the save and the reads further down run without the planted
    // error.
    dos::setSaveFaultHook(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, std::strerror(e));
    EXPECT_EQ(test_support::readText("out.btn"), "old");
  }
  std::string error;
  ASSERT_TRUE(saveFile("out.btn", bytes, &error)) << error;
  EXPECT_EQ(test_support::readBytes("out.btn"), bytes);

  std::filesystem::create_directory("folder");
  // Starts with a stray 9, so the last comparison shows that a read replaces the contents instead
  // of adding to them.
  std::vector<uint8_t> read = {9};
  EXPECT_FALSE(readWholeFile("folder", 100, &read, &error));
  EXPECT_EQ(error, "Is a directory");
  // The limit is inclusive: the four bytes fail against 3 and pass against 4.
  EXPECT_FALSE(readWholeFile("out.btn", 3, &read, &error));
  EXPECT_EQ(error, "larger than 3 bytes");
  EXPECT_TRUE(readWholeFile("out.btn", 4, &read, &error));
  EXPECT_EQ(read, bytes);
}

}  // namespace
}  // namespace picconv
