// SPDX-License-Identifier: MIT
// The screenshot and capture keys' messages in the window's title, on SDL's headless video driver.
#include "machine/host/sdl/screenshot_key.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace machine::host {
namespace {

constexpr int64_t kSecond = 1000000;

class ScreenshotKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("paintbox", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::string title() const { return SDL_GetWindowTitle(window); }

  // A capture that takes every frame and saves under its name, or fails to with `error`; `frames`
  // gets the time of each frame it takes and -1 when it is finished.
  struct Capture final : FrameCapture {
    Capture(std::vector<int64_t>* frames, std::string error = "") : frames(frames), error(std::move(error)) {}
    bool add(const Frame&, int64_t now) override {
      frames->push_back(now);
      return true;
    }
    SavedScreenshot finish(int64_t) override {
      frames->push_back(-1);
      return {error.empty(), "paintbox-1.gif", error};
    }
    std::vector<int64_t>* frames;
    std::string error;
  };

  SDL_Window* window = nullptr;
  Frame frame;
};

// A screenshot's message shows for two seconds, then the title comes back and nothing is left for
// the idle host to wake for; a failed save says why, also on standard error.
TEST_F(ScreenshotKeyTest, TheTitleSaysWhatTheKeySavedForTwoSeconds) {
  bool fail = false;
  ScreenshotKey key("paintbox", [&](const Frame&) {
    return fail ? SavedScreenshot{false, "paintbox-2.png", "No space left on device"}
                : SavedScreenshot{true, "paintbox-1.png", ""};
  });
  EXPECT_EQ(key.messageEnd(), INT64_MAX);
  key.take(frame, window, 5 * kSecond);
  EXPECT_EQ(title(), "saved paintbox-1.png");
  EXPECT_EQ(key.messageEnd(), 7 * kSecond);
  key.update(window, 7 * kSecond - 1);
  EXPECT_EQ(title(), "saved paintbox-1.png");
  key.update(window, 7 * kSecond);
  EXPECT_EQ(title(), "paintbox");
  EXPECT_EQ(key.messageEnd(), INT64_MAX);

  fail = true;
  ::testing::internal::CaptureStderr();
  key.take(frame, window, 8 * kSecond);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "paintbox: cannot save the screenshot paintbox-2.png: No space left on device\n");
  EXPECT_EQ(title(), "cannot save paintbox-2.png: No space left on device");
  key.update(window, 10 * kSecond);
  EXPECT_EQ(title(), "paintbox");
}

// A capture says so in the title while it runs, takes each frame shown, and comes back to its message
// after a screenshot's; stopped, it says where it saved, then the title comes back.
TEST_F(ScreenshotKeyTest, ACaptureSaysSoWhileItRuns) {
  std::vector<int64_t> frames;
  ScreenshotKey key(
      "paintbox",
      [](const Frame&) {
        return SavedScreenshot{true, "paintbox-3.png", ""};
      },
      [&](SavedScreenshot* started) {
        started->name = "paintbox-1.gif";
        return std::make_unique<Capture>(&frames);
      });
  key.toggleCapture(frame, window, kSecond);
  EXPECT_EQ(title(), "capturing paintbox-1.gif");
  key.shown(frame, window, 2 * kSecond);
  key.take(frame, window, 3 * kSecond);
  EXPECT_EQ(title(), "saved paintbox-3.png");
  key.update(window, 5 * kSecond);
  EXPECT_EQ(title(), "capturing paintbox-1.gif");
  key.update(window, 100 * kSecond);
  EXPECT_EQ(title(), "capturing paintbox-1.gif");
  key.toggleCapture(frame, window, 101 * kSecond);
  EXPECT_EQ(title(), "saved paintbox-1.gif");
  EXPECT_EQ(frames, (std::vector<int64_t>{kSecond, 2 * kSecond, -1}));
  key.shown(frame, window, 102 * kSecond);  // no capture runs: nothing taken
  EXPECT_EQ(frames.size(), 3u);
  key.update(window, 103 * kSecond - 1);
  EXPECT_EQ(title(), "saved paintbox-1.gif");
  key.update(window, 103 * kSecond);
  EXPECT_EQ(title(), "paintbox");
  EXPECT_EQ(key.messageEnd(), INT64_MAX);
}

// A capture that cannot start or cannot be saved says why in the title and on standard error; one
// still running when the key goes away (the window closes) is saved; without a writer the keys do
// nothing.
TEST_F(ScreenshotKeyTest, FailuresSayWhyAndACaptureLeftRunningIsSaved) {
  std::vector<int64_t> frames;
  std::string error = "Permission denied";
  bool start = false;
  {
    ScreenshotKey key("paintbox", nullptr, [&](SavedScreenshot* started) {
      started->name = "paintbox-1.gif";
      started->error = error;
      return start ? std::make_unique<Capture>(&frames, error) : nullptr;
    });
    ::testing::internal::CaptureStderr();
    key.toggleCapture(frame, window, kSecond);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "paintbox: cannot capture to paintbox-1.gif: Permission denied\n");
    EXPECT_EQ(title(), "cannot capture to paintbox-1.gif: Permission denied");
    key.take(frame, window, 2 * kSecond);  // no screenshot writer
    EXPECT_EQ(title(), "cannot capture to paintbox-1.gif: Permission denied");

    start = true;
    key.toggleCapture(frame, window, 3 * kSecond);
    EXPECT_EQ(title(), "capturing paintbox-1.gif");
    ::testing::internal::CaptureStderr();
    key.toggleCapture(frame, window, 4 * kSecond);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "paintbox: cannot save the capture paintbox-1.gif: Permission denied\n");
    EXPECT_EQ(title(), "cannot save paintbox-1.gif: Permission denied");

    error.clear();
    key.toggleCapture(frame, window, 5 * kSecond);
    EXPECT_EQ(title(), "capturing paintbox-1.gif");
  }
  EXPECT_EQ(frames, (std::vector<int64_t>{3 * kSecond, -1, 5 * kSecond, -1}));
}

}  // namespace
}  // namespace machine::host
