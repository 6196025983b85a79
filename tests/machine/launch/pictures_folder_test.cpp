// SPDX-License-Identifier: MIT
#include "machine/launch/pictures_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace machine::launch {
namespace {

// Checks which folder a user's settings text yields, where the program's own folder lies below it,
// and what entering that folder does to the disk and the working directory. The first test hands
// the settings text straight to the function, so each row needs only a string and the expected
// path. The later tests use a fixture that points HOME at a scratch folder, because their answers
// depend on the environment and on real files. Environment and working directory belong to the
// whole process, so the fixture saves both before a test and puts them back after it.
TEST(PicturesFolder, UserDirsNameThePicturesFolderAsXdgUserDirDoes) {
  struct Case {
    const char* userDirs;
    const char* folder;
  };
  const Case cases[] = {
      {"", "/home/u/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Mes images\"\n",
       "/home/u/Mes images"},
      {"XDG_PICTURES_DIR=\"/srv/art\"", "/srv/art"},  // absolute, no newline at the end
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/u"},    // a folder turned off is the home folder
      {"XDG_PICTURES_DIR=\"$HOME/a\\\"b\"\n", "/home/u/a\"b"},
      {"  XDG_PICTURES_DIR=\"$HOME/Indented\"  \r\n", "/home/u/Indented"},
      {"XDG_PICTURES_DIR=\"$HOME/First\"\nXDG_PICTURES_DIR=\"$HOME/Last\"\n", "/home/u/Last"},
      // Values xdg-user-dir would not give are passed over.
      {"XDG_PICTURES_DIR=\"Pictures\"\n", "/home/u/Pictures"},
      {"XDG_PICTURES_DIR=$HOME/Unquoted\n", "/home/u/Pictures"},
      {"XDG_PICTURES_DIR='/srv/art\"\n", "/home/u/Pictures"},  // no opening double quote
      {"XDG_PICTURES_DIR=\"$HOME/Open\n", "/home/u/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOMER/x\"\n", "/home/u/Pictures"},
      {"#XDG_PICTURES_DIR=\"$HOME/Commented\"\n", "/home/u/Pictures"},
      {"XDG_PICTURES_DIRS=\"$HOME/Other\"\n", "/home/u/Pictures"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(userPicturesFolder("/home/u", c.userDirs), c.folder) << c.userDirs;
  }
}

// A scratch home folder with HOME and XDG_CONFIG_HOME pointing into it, put back afterwards.
class PicturesFolderHome : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X's, so this must be a writable array and home_
    // can be filled only after the call.
    char pattern[] = "/tmp/pictures_folder_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home_ = pattern;
    // Saved before the setenv calls below; later, the scratch values would be what gets restored.
    keep("HOME", &home_was_);
    keep("XDG_CONFIG_HOME", &config_was_);
    ::setenv("HOME", home_.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    cwd_ = cwd;
  }
  void TearDown() override {
    // Entering a folder may have left the process inside the scratch tree, so it steps out before
    // that tree is removed.
    ASSERT_EQ(chdir(cwd_.c_str()), 0);
    restore("HOME", home_was_);
    restore("XDG_CONFIG_HOME", config_was_);
    // With an error_code, remove_all reports a failed cleanup there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
  // The leading "=" tells a variable set to nothing ("=") from one that is not set (""); restore()
  // skips it with + 1.
  static void keep(const char* name, std::string* value) {
    const char* v = std::getenv(name);
    *value = v != nullptr ? std::string("=") + v : "";
  }
  static void restore(const char* name, const std::string& value) {
    if (value.empty()) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value.c_str() + 1, 1);
    }
  }
  std::string home_, home_was_, config_was_, cwd_;
};

TEST_F(PicturesFolderHome, TheProgramsFolderFollowsTheUsersSettings) {
  EXPECT_EQ(programsPicturesFolder(), home_ + "/Pictures/paintbox");
  std::filesystem::create_directories(home_ + "/.config");
  // The unnamed stream closes at the end of the statement, so the text is on disk before the next
  // call reads it.
  std::ofstream(home_ + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(programsPicturesFolder(), home_ + "/Bilder/paintbox");
  // XDG_CONFIG_HOME moves the settings file.
  std::filesystem::create_directories(home_ + "/conf");
  std::ofstream(home_ + "/conf/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/art\"\n";
  ::setenv("XDG_CONFIG_HOME", (home_ + "/conf").c_str(), 1);
  EXPECT_EQ(programsPicturesFolder(), "/srv/art/paintbox");
}

TEST_F(PicturesFolderHome, EnteringMakesTheFolderOnFirstUseAndSaysWhyItCannot) {
  const std::string folder = home_ + "/Pictures/paintbox";
  std::string error;
  ASSERT_TRUE(enterFolder(folder, &error)) << error;
  EXPECT_EQ(std::filesystem::current_path(), folder);
  std::ofstream(folder + "/cut1") << "kept";
  ASSERT_TRUE(enterFolder(folder, &error)) << error;  // a second time: the folder and its files stay
  EXPECT_TRUE(std::filesystem::exists(folder + "/cut1"));

  // A regular file stands where a parent folder is needed, so the folder below it cannot be made,
  // even by root.
  std::ofstream(home_ + "/file") << "not a folder";
  EXPECT_FALSE(enterFolder(home_ + "/file/paintbox", &error));
  EXPECT_FALSE(error.empty());
  // The failed call leaves the process in the folder it entered before.
  EXPECT_EQ(std::filesystem::current_path(), folder);
}

}  // namespace
}  // namespace machine::launch
