// SPDX-License-Identifier: MIT
// Screenshots: the page through its palette without the cursor, under a name that is never reused;
// the capture key's GIF, timed from its first frame.
#include "machine/launch/screenshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "machine/dos/file_access.h"
#include "machine/launch/window_capture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gif_frames.h"

namespace machine::launch {
namespace {

using host::Frame;
using host::Rgb8;
using host::SavedScreenshot;
using host::png::decode;
using host::png::DecodedImage;
using host::png::Limits;
using host::png::Rgba8;

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("screenshot_test." + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (int i = 0; i < 256; ++i) palette_[i] = Rgb8{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A page of width x height whose pixels carry bits above the mode's colour mask.
  Frame frame(int width, int height, uint8_t mask) {
    pixels_.resize(size_t(width) * height);
    for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = uint8_t(i * 37 + 0x30);
    Frame f;
    f.width = width;
    f.height = height;
    f.pixels = pixels_.data();
    f.palette = palette_;
    f.colourMask = mask;
    f.cursor.visible = true;  // over the top-left corner: must not show
    f.cursor.cursorMask[0] = 0xFFFF;
    return f;
  }

  DecodedImage read(const std::string& name) {
    const std::vector<uint8_t> bytes = test_support::readBytes(folder_ / name);
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(decode(bytes.data(), bytes.size(), Limits{}, &image, &error)) << error;
    return image;
  }

  static std::tm when() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    return t;
  }

  fs::path folder_;
  std::vector<uint8_t> pixels_;
  Rgb8 palette_[256];
};

TEST_F(ScreenshotTest, ThePageGoesThroughTheModesPaletteWithoutTheCursor) {
  for (auto [w, h, mask] : {std::tuple{640, 480, 0x0F}, {320, 200, 0xFF}, {640, 200, 0x0F}}) {
    SCOPED_TRACE(w * 1000 + h);
    const Frame f = frame(w, h, uint8_t(mask));
    const SavedScreenshot saved = saveScreenshot(f, folder_.string(), "paintbox", when());
    ASSERT_TRUE(saved.ok) << saved.error;
    const DecodedImage image = read(saved.name);
    ASSERT_TRUE(image.indexed);
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    ASSERT_EQ(image.palette.size(), size_t(mask) + 1);
    for (size_t i = 0; i < pixels_.size(); ++i) ASSERT_EQ(image.indices[i], pixels_[i] & mask) << i;
    for (int i = 0; i <= mask; ++i) {
      EXPECT_EQ(image.palette[i], (Rgba8{palette_[i].r, palette_[i].g, palette_[i].b, 255}));
    }
    fs::remove(folder_ / saved.name);
  }
}

TEST_F(ScreenshotTest, ATakenNameGetsTheNextNumberAndIsNeverReplaced) {
  const Frame f = frame(320, 200, 0xFF);
  { std::ofstream(folder_ / "cutedit-20260105-070809-2.png") << "keep"; }
  const char* want[] = {"cutedit-20260105-070809.png", "cutedit-20260105-070809-3.png",
                        "cutedit-20260105-070809-4.png"};
  const mode_t umask = ::umask(022);
  for (const char* name : want) {
    const SavedScreenshot saved = saveScreenshot(f, folder_.string(), "cutedit", when());
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(saved.name, name);
    // A picture file as any program makes one: read and write for its owner, read for the others.
    struct stat st {};
    ASSERT_EQ(::stat((folder_ / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << name;
  }
  ::umask(umask);
  std::ifstream kept(folder_ / "cutedit-20260105-070809-2.png");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 4);
}

TEST_F(ScreenshotTest, FailuresSayWhyAndLeaveNoFile) {
  const SavedScreenshot missing =
      saveScreenshot(frame(8, 4, 0x0F), (folder_ / "nowhere").string(), "p", when());
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "No such file or directory");
  EXPECT_EQ(missing.name, "p-20260105-070809.png");

  Frame text = frame(8, 4, 0x0F);
  text.width = 0;
  const SavedScreenshot textMode = saveScreenshot(text, folder_.string(), "p", when());
  EXPECT_FALSE(textMode.ok);
  EXPECT_FALSE(textMode.error.empty());

  if (::geteuid() != 0) {  // root writes into any folder
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const SavedScreenshot readOnly = saveScreenshot(frame(8, 4, 0x0F), folder_.string(), "p", when());
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_FALSE(readOnly.ok);
    EXPECT_EQ(readOnly.error, "Permission denied");
  }
  EXPECT_TRUE(fs::is_empty(folder_));
}

// The host's clock is far from 0 when a capture starts: the GIF's time starts at its first frame,
// each picture shows until the next, and a capture ends itself at 30 minutes and says so.
TEST_F(ScreenshotTest, ACaptureIsTimedFromItsFirstFrameAndStopsAtThirtyMinutes) {
  constexpr int64_t kStart = 3600LL * 1000000;  // µs of the host's clock
  constexpr int64_t kSecond = 1000000;
  Frame f = frame(8, 4, 0x0F);
  f.changed.addAll();
  struct Case {
    int64_t second, finish;  // µs after the first frame
    bool secondTaken;
    const char* stopped;
    int centiseconds;  // the GIF's length
  };
  const Case cases[] = {
      {2 * kSecond, 3 * kSecond, true, "", 300},
      {30 * 60 * kSecond, 31 * 60 * kSecond, false, "it stops at 30 minutes", 30 * 60 * 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopped);
    SavedScreenshot started;
    const std::unique_ptr<host::FrameCapture> capture =
        WindowCapture::start(folder_.string(), "paintbox", when(), &started);
    ASSERT_TRUE(capture != nullptr) << started.error;
    ASSERT_TRUE(started.ok);
    pixels_[0] = 1;
    EXPECT_TRUE(capture->add(f, kStart));
    pixels_[0] = 2;
    EXPECT_EQ(capture->add(f, kStart + c.second), c.secondTaken);
    const SavedScreenshot saved = capture->finish(kStart + c.finish);
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(saved.name, started.name);
    EXPECT_EQ(saved.error, c.stopped);
    const test_support::GifMovie gif = test_support::decodeGif(test_support::readBytes(folder_ / saved.name));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_EQ(gif.totalDelay(), c.centiseconds);
    // The GIF shows the cursor as the window draws it (a screenshot leaves it out).
    const int seen = host::seenColour(f, 1, 0);
    ASSERT_NE(seen, pixels_[1] & 0x0F);
    const Rgb8 p = palette_[seen];
    EXPECT_EQ(gif.frames.at(0).screen.at(1), uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
  }
}

bool diskFull = false;
int fullDisk(dos::SaveStep step) {
  return diskFull && step == dos::SaveStep::Write ? ENOSPC : 0;
}

// A disk that fills before the capture ends: the reason is the system's, and neither the GIF nor
// its temporary file is left.
TEST_F(ScreenshotTest, ACaptureThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  Frame f = frame(8, 4, 0x0F);
  f.changed.addAll();
  SavedScreenshot started;
  const std::unique_ptr<host::FrameCapture> capture =
      WindowCapture::start(folder_.string(), "cutedit", when(), &started);
  ASSERT_TRUE(capture != nullptr) << started.error;
  EXPECT_TRUE(capture->add(f, 0));
  pixels_[0] = 3;
  EXPECT_TRUE(capture->add(f, 500000));
  diskFull = true;
  dos::setSaveFaultHook(fullDisk);
  const SavedScreenshot saved = capture->finish(1000000);
  dos::setSaveFaultHook(nullptr);
  diskFull = false;
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.error, "No space left on device");
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
}  // namespace machine::launch
