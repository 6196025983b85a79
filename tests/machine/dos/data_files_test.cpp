// SPDX-License-Identifier: MIT
#include "machine/dos/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace dos {
namespace {

namespace fs = std::filesystem;

// A scratch tree: the current folder "here" and two data folders "installed" and "build".
class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/data_files_test.XXXXXX";
    root_ = ::mkdtemp(pattern);
    for (const char* d : {"here", "installed", "build"}) fs::create_directory(root_ / d);
    old_ = fs::current_path();
    fs::current_path(root_ / "here");
    setDataFolders({(root_ / "installed").string(), (root_ / "build").string()});
  }
  void TearDown() override {
    setDataFolders({});
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  void write(const std::string& path) { std::ofstream(root_ / path) << "x"; }
  std::string at(const std::string& path) { return (root_ / path).string(); }

  fs::path root_, old_;
};

TEST_F(DataFilesTest, CurrentFolderFirstThenEachDataFolderInTurn) {
  write("here/a.icn");
  write("installed/a.icn");
  write("installed/b.icn");
  write("build/b.icn");
  write("build/c.btn");
  EXPECT_EQ(dataFilePath("a.icn"), "a.icn");
  EXPECT_EQ(dataFilePath("b.icn"), at("installed/b.icn"));
  EXPECT_EQ(dataFilePath("c.btn"), at("build/c.btn"));
  EXPECT_TRUE(dataFileFound("c.btn"));
  // Found nowhere: the plain name, so that opening it fails as it always did.
  EXPECT_EQ(dataFilePath("d.icn"), "d.icn");
  EXPECT_FALSE(dataFileFound("d.icn"));
}

TEST_F(DataFilesTest, OnlyRegularFilesAndPlainNamesCount) {
  fs::create_directory(root_ / "here/a.icn");  // a folder of that name in the current folder
  write("installed/a.icn");
  ::mkfifo(at("installed/p.icn").c_str(), 0600);
  write("build/p.icn");
  fs::create_directory(root_ / "installed/sub");
  write("installed/sub/x.icn");
  EXPECT_EQ(dataFilePath("a.icn"), at("installed/a.icn"));
  EXPECT_EQ(dataFilePath("p.icn"), at("build/p.icn"));
  EXPECT_EQ(dataFilePath("sub/x.icn"), "sub/x.icn");
  EXPECT_EQ(dataFilePath("../installed/a.icn"), "../installed/a.icn");  // a path means that file alone
  EXPECT_EQ(dataFilePath(""), "");
}

TEST_F(DataFilesTest, WithoutDataFoldersOnlyTheCurrentFolderCounts) {
  setDataFolders({});
  write("installed/a.icn");
  EXPECT_FALSE(dataFileFound("a.icn"));
  EXPECT_EQ(dataFilePath("a.icn"), "a.icn");
}

}  // namespace
}  // namespace dos
