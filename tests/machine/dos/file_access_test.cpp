// SPDX-License-Identifier: MIT
#include "machine/dos/file_access.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/file_bytes.h"

namespace {

// A replacement owns its descriptor and temporary file: a copy would close and remove them twice.
static_assert(!std::is_copy_constructible_v<dos::FileReplacement> &&
              !std::is_copy_assignable_v<dos::FileReplacement>);

// A fresh folder for each test, removed with everything in it afterwards.
class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/file_access_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    dos::setSaveFaultHook(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string contents(const std::string& name) const { return test_support::readText(path(name)); }
  std::set<std::string> entries() const {
    std::set<std::string> names;
    DIR* d = opendir(dir_.c_str());
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.insert(n);
    }
    closedir(d);
    return names;
  }

  std::string dir_;
};

TEST_F(FileAccessTest, OpensARegularFileForReading) {
  put("pic", std::string("\x01\x00\x02\x00rest", 8));
  std::FILE* f = dos::openForReading(path("pic").c_str());
  ASSERT_NE(f, nullptr);
  char buffer[16];
  EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, f), 8u);
  EXPECT_EQ(std::string(buffer, 8), std::string("\x01\x00\x02\x00rest", 8));
  std::fclose(f);
}

// Each of these is refused at once, as a missing file is: a FIFO without a writer would block a
// plain open for good.
TEST_F(FileAccessTest, RefusesWhatIsNotARegularFileWithoutWaiting) {
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
  const struct {
    std::string name;
    int error;
  } cases[] = {
      {path("missing"), ENOENT}, {path("fifo"), ENXIO},           {path("folder"), EISDIR},
      {"/dev/null", ENXIO},      {path("missing/below"), ENOENT},
  };
  for (const auto& c : cases) {
    errno = 0;
    EXPECT_EQ(dos::openForReading(c.name.c_str()), nullptr) << c.name;
    EXPECT_EQ(errno, c.error) << c.name;
  }
}

TEST_F(FileAccessTest, SaveWritesTheBytesAndLeavesNothingElse) {
  const std::string bytes("\x09\x00\x09\x00\xff\x00pixels", 12);
  EXPECT_EQ(dos::saveFile(path("cut1").c_str(), bytes.data(), bytes.size()), 0);
  EXPECT_EQ(contents("cut1"), bytes);
  EXPECT_EQ(entries(), std::set<std::string>{"cut1"});
}

// The temporary file of a replaced file is named as the caller named the file (a recording's
// messages tell where it is kept by that name).
TEST_F(FileAccessTest, SaveInTheCurrentFolderByABareName) {
  put("kept", "old");
  char* before = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  const int result = dos::saveFile("bare", "abc", 3);
  dos::FileReplacement replacement;
  const int opened = replacement.open("kept");
  const std::string temporary = replacement.temporaryPath();
  replacement.discard();
  ASSERT_EQ(chdir(before), 0);
  std::free(before);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(contents("bare"), "abc");
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(temporary, "kept." + std::to_string(getpid()) + ".part");
  EXPECT_EQ(entries(), (std::set<std::string>{"bare", "kept"}));
}

TEST_F(FileAccessTest, SaveReplacesAFileAndKeepsItsPermissions) {
  put("pic", "old contents");
  ASSERT_EQ(chmod(path("pic").c_str(), 0640), 0);
  EXPECT_EQ(dos::saveFile(path("pic").c_str(), "new", 3), 0);
  EXPECT_EQ(contents("pic"), "new");
  struct stat st {};
  ASSERT_EQ(stat(path("pic").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(), std::set<std::string>{"pic"});
}

TEST_F(FileAccessTest, SaveWritesThroughASymbolicLink) {
  ASSERT_EQ(mkdir(path("shared").c_str(), 0700), 0);
  put("shared/pic", "old");
  ASSERT_EQ(symlink("shared/pic", path("link").c_str()), 0);
  EXPECT_EQ(dos::saveFile(path("link").c_str(), "new", 3), 0);
  EXPECT_EQ(contents("shared/pic"), "new");
  struct stat st {};
  ASSERT_EQ(lstat(path("link").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(entries(), (std::set<std::string>{"link", "shared"}));
}

TEST_F(FileAccessTest, SaveOfNoBytesMakesAnEmptyFile) {
  put("pic", "old");
  EXPECT_EQ(dos::saveFile(path("pic").c_str(), "", 0), 0);
  EXPECT_EQ(contents("pic"), "");
}

// Failures the file system gives by itself: nothing is changed and no temporary file stays.
TEST_F(FileAccessTest, AFailedSaveLeavesEverythingAsItWas) {
  ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
  put("folder/inside", "kept");
  // A FIFO, directly or through a link, stays a FIFO: a rename would put a file in its place.
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink("fifo", path("link").c_str()), 0);
  const std::set<std::string> before{"folder", "fifo", "link"};
  const struct {
    std::string name;
    int error;
  } cases[] = {
      {path("folder"), EISDIR},      {path(std::string(300, 'n')), ENAMETOOLONG},
      {path("missing/pic"), ENOENT}, {"", ENOENT},
      {path("fifo"), ENXIO},         {path("link"), ENXIO},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos::saveFile(c.name.c_str(), "data", 4), c.error) << c.name;
    EXPECT_EQ(entries(), before) << c.name;
  }
  EXPECT_EQ(contents("folder/inside"), "kept");
  struct stat st {};
  ASSERT_EQ(lstat(path("fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The whole file, within a bound checked before reading; a file whose size the system does not
// know beforehand (those of /proc say 0) is read to its end all the same.
TEST_F(FileAccessTest, ReadsAWholeFileWithinItsBound) {
  put("pic", std::string("\x01\x00\x02\x00rest", 8));
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  const struct {
    std::string name;
    size_t limit;
    int error;
    std::string bytes;
  } cases[] = {
      {path("pic"), 8, 0, std::string("\x01\x00\x02\x00rest", 8)},
      {path("pic"), 7, EFBIG, ""},
      {path("missing"), 100, ENOENT, ""},
      {path("fifo"), 100, ENXIO, ""},
      {"/dev/zero", 100, ENXIO, ""},
  };
  for (const auto& c : cases) {
    std::string bytes = "stale";
    EXPECT_EQ(dos::readWholeFile(c.name.c_str(), c.limit, bytes), c.error) << c.name;
    EXPECT_EQ(bytes, c.bytes) << c.name;
  }
  std::vector<uint8_t> status;
  EXPECT_EQ(dos::readWholeFile("/proc/self/status", 1 << 20, status), 0);
  EXPECT_NE(std::string(status.begin(), status.end()).find("Name:"), std::string::npos);
  EXPECT_EQ(dos::readWholeFile("/proc/self/status", 16, status), EFBIG);
  EXPECT_TRUE(status.empty());
}

// What a message says of a failed read: whole megabytes as such, any other bound in bytes.
TEST(ReadFailure, SaysWhyInWords) {
  const struct {
    int error;
    size_t limit;
    const char* words;
  } cases[] = {
      {ENXIO, 100, "not a regular file"},
      {EFBIG, 1 << 20, "larger than 1 MB"},
      {EFBIG, 64 << 20, "larger than 64 MB"},
      {EFBIG, (1 << 20) + 1, "larger than 1048577 bytes"},
      {EFBIG, (1 << 20) - 1, "larger than 1048575 bytes"},
      {EFBIG, 3 << 19, "larger than 1572864 bytes"},
      {EFBIG, 1000, "larger than 1000 bytes"},
      {EISDIR, 100, "Is a directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::readFailure(c.error, c.limit), c.words) << c.limit;
}

dos::SaveStep failingStep;
int failingError;
int failAtStep(dos::SaveStep step) {
  return step == failingStep ? failingError : 0;
}

// A full disk part way through the write, an unwritable folder, a failing flush or rename: the old
// file is intact, the temporary file is gone and the step's reason comes back.
TEST_F(FileAccessTest, AFaultAtAnyStepKeepsTheOldFile) {
  const struct {
    dos::SaveStep step;
    int error;
  } cases[] = {
      {dos::SaveStep::Create, EACCES}, {dos::SaveStep::Create, EROFS}, {dos::SaveStep::Write, ENOSPC},
      {dos::SaveStep::Write, EDQUOT},  {dos::SaveStep::Sync, EIO},     {dos::SaveStep::Rename, EXDEV},
  };
  for (const auto& c : cases) {
    put("pic", "old contents");
    failingStep = c.step;
    failingError = c.error;
    dos::setSaveFaultHook(&failAtStep);
    EXPECT_EQ(dos::saveFile(path("pic").c_str(), "new contents, longer", 20), c.error) << int(c.step);
    dos::setSaveFaultHook(nullptr);
    EXPECT_EQ(contents("pic"), "old contents") << int(c.step);
    EXPECT_EQ(entries(), std::set<std::string>{"pic"}) << int(c.step);
  }
}

// The new file is in place by then; the failure still says the save may not last.
TEST_F(FileAccessTest, AFailedFolderFlushIsReported) {
  failingStep = dos::SaveStep::SyncFolder;
  failingError = EIO;
  dos::setSaveFaultHook(&failAtStep);
  EXPECT_EQ(dos::saveFile(path("pic").c_str(), "new", 3), EIO);
  EXPECT_EQ(entries(), std::set<std::string>{"pic"});
}

// Files a killed save left behind (here by a process of the same number) never stand in the way
// of the next one, and are kept: they may hold what a crash left.
TEST_F(FileAccessTest, LeftoversOfEarlierSavesDoNotCollide) {
  const std::string leftover = "pic." + std::to_string(getpid()) + ".part";
  put(leftover, "left by a killed save");
  EXPECT_EQ(dos::saveFile(path("pic").c_str(), "y", 1), 0);
  EXPECT_EQ(contents("pic"), "y");
  EXPECT_EQ(entries(), (std::set<std::string>{"pic", leftover}));
  EXPECT_EQ(contents(leftover), "left by a killed save");
}

// A file written piece by piece (a recording) is under its temporary name until it is committed,
// and stays there when it is not.
TEST_F(FileAccessTest, AReplacementWrittenInPiecesAppearsWholeOnCommit) {
  put("rec", "old");
  {
    dos::FileReplacement file;
    ASSERT_EQ(file.open(path("rec").c_str()), 0);
    EXPECT_EQ(file.write("one\n", 4), 0);
    EXPECT_EQ(file.write("two\n", 4), 0);
    EXPECT_EQ(contents("rec"), "old");
    EXPECT_EQ(test_support::readText(file.temporaryPath()), "one\ntwo\n");
    EXPECT_EQ(file.commit(), 0);
  }
  EXPECT_EQ(contents("rec"), "one\ntwo\n");
  EXPECT_EQ(entries(), std::set<std::string>{"rec"});

  // Cut back to a length and written on from there.
  {
    dos::FileReplacement file;
    ASSERT_EQ(file.open(path("rec").c_str()), 0);
    EXPECT_EQ(file.write("one\ntw", 6), 0);
    EXPECT_EQ(file.truncate(4), 0);
    EXPECT_EQ(file.write("six\n", 4), 0);
    EXPECT_EQ(file.commit(), 0);
  }
  EXPECT_EQ(contents("rec"), "one\nsix\n");

  std::string kept;
  const auto descriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  const auto before = descriptors();
  {
    dos::FileReplacement file;
    ASSERT_EQ(file.open(path("rec").c_str()), 0);
    EXPECT_EQ(file.write("three\n", 6), 0);
    kept = file.temporaryPath();
  }
  EXPECT_EQ(descriptors(), before) << "nothing stays open";
  EXPECT_EQ(contents("rec"), "one\nsix\n");
  EXPECT_EQ(test_support::readText(kept), "three\n");
}

// A program started with its standard input closed gets descriptor 0 for its first file: a
// replacement there is open like any other and its pieces arrive, here after stepping past the
// leftover of an earlier save.
TEST_F(FileAccessTest, AReplacementOnDescriptorZeroIsOpen) {
  const std::string leftover = "rec." + std::to_string(getpid()) + ".part";
  put(leftover, "left by a killed save");
  const int input = dup(0);
  ASSERT_GE(input, 0);
  close(0);
  dos::FileReplacement file;
  const int opened = file.open(path("rec").c_str());
  const bool open = file.isOpen();
  const int written = file.write("one\n", 4);
  const int committed = file.commit();
  const bool openAfter = file.isOpen();
  dup2(input, 0);
  close(input);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(open);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(committed, 0);
  EXPECT_FALSE(openAfter);
  EXPECT_EQ(contents("rec"), "one\n");
  EXPECT_EQ(entries(), (std::set<std::string>{"rec", leftover}));
}

// A name as long as a folder allows still gets a temporary name beside it.
TEST_F(FileAccessTest, SaveOfTheLongestNameWorks) {
  const std::string longest(255, 'n');
  EXPECT_EQ(dos::saveFile(path(longest).c_str(), "x", 1), 0);
  EXPECT_EQ(entries(), std::set<std::string>{longest});
}

}  // namespace
