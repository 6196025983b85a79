// SPDX-License-Identifier: MIT
// A replay's GIF and WAV: the GIF read back shows at each time what a `shot` at that time shows,
// its delays add up to the run's length, and the WAV's tones start and stop at the speaker's
// changes.
#include "machine/scenario/session_movie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "machine/formats/png_image.h"
#include "tests/machine/host/fake_machine.h"
#include "tests/machine/scenario/replay_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gif_frames.h"
#include "tests/support/scratch_folder.h"
#include "tools/replay/demo_program.h"

namespace machine::scenario {
namespace {

using test_support::readBytes;

// The demo paints with the left button down, sleeps through `d`, shows a square while Shift is
// held and beeps for 100 ms at each `s`; shots and dumps are taken at whole tenths of a second,
// each first among the lines of its time (the glide at 200 moves the cursor right after the shot).
constexpr const char* kSession = R"(move 100 100
at 100 shot s100.png
dump d100.pgm
press left
at 200 shot s200.png
dump d200.pgm
glide 300 200 10
at 600 shot s600.png
dump d600.pgm
release left
type d
at 1000 shot s1000.png
dump d1000.pgm
at 1700
hold shift
at 2000 shot s2000.png
dump d2000.pgm
free shift
type s
at 2350
type s
at 3000 shot s3000.png
dump d3000.pgm
)";
constexpr int kShotTimes[] = {100, 200, 600, 1000, 2000, 3000};  // ms

struct Made {
  test_support::GifMovie gif;
  std::vector<uint8_t> wav;
  std::vector<machine::host::ScriptedHost::SpeakerChange> speaker;  // times from the start
};

Made play(const MovieOptions& options) {
  Runner runner(fixture::parsed(kSession), "t.scn");
  SessionMovie movie(options, "test");
  EXPECT_TRUE(movie.open());
  runner.setFollower(&movie);
  EXPECT_EQ(runner.run(replay::demoMain), Runner::kPassed) << runner.failure();
  EXPECT_EQ(runner.stoppedAt(), 3000000);
  EXPECT_TRUE(movie.finish(runner.stoppedAt(), runner.host(), runner.origin()));
  Made made;
  if (!options.gif.empty()) made.gif = test_support::decodeGif(readBytes(options.gif));
  if (!options.wav.empty()) made.wav = readBytes(options.wav);
  for (auto change : runner.host().speakerLog()) {
    change.time -= runner.origin();
    made.speaker.push_back(change);
  }
  return made;
}

std::vector<uint32_t> shotPixels(const std::string& path) {
  const std::vector<uint8_t> bytes = readBytes(path);
  machine::host::png::DecodedImage image;
  std::string error;
  EXPECT_TRUE(machine::host::png::decode(bytes.data(), bytes.size(), {}, &image, &error))
      << path << ": " << error;
  std::vector<uint32_t> out;
  for (const auto& p : image.rgba) out.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
  return out;
}

// The dumped page through the GIF's colour table.
std::vector<uint32_t> pagePixels(const std::string& path, const std::vector<uint32_t>& palette) {
  const std::vector<uint8_t> bytes = readBytes(path);
  const std::string header = "P5\n640 480\n255\n";
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min(bytes.size(), header.size())), header);
  std::vector<uint32_t> out;
  for (size_t i = header.size(); i < bytes.size(); ++i) out.push_back(palette.at(bytes[i]));
  return out;
}

TEST(SessionMovie, EachPictureIsWhatAShotAtItsTimeShows) {
  struct Case {
    int fps;
    double speed;
    bool cursor;
  };
  for (const Case c : {Case{10, 1, true}, Case{20, 2.5, true}, Case{10, 0.5, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.fps << " fps, speed " << c.speed << (c.cursor ? "" : ", no cursor"));
    test_support::ScratchFolder folder("movie");
    MovieOptions options;
    options.gif = "run.gif";
    options.fps = c.fps;
    options.speed = c.speed;
    options.cursor = c.cursor;
    const Made made = play(options);
    const test_support::GifMovie& gif = made.gif;
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_EQ(gif.width, 640);
    EXPECT_EQ(gif.height, 480);
    EXPECT_EQ(gif.globalColours, 16);
    EXPECT_TRUE(gif.loopsForever);
    // 3 s of the run, played `speed` times faster, in hundredths.
    EXPECT_EQ(gif.totalDelay(), int(std::lround(300 / c.speed)));
    // Still stretches (the sleep, the wait for Shift) are single frames.
    EXPECT_LT(gif.frames.size(), size_t(3 * c.fps));
    for (int t : kShotTimes) {
      SCOPED_TRACE(t);
      const std::vector<uint32_t>& frame = gif.shownAt(int(std::lround(t / 10.0 / c.speed)));
      const std::string at = std::to_string(t);
      if (c.cursor) {
        ASSERT_EQ(frame, shotPixels("s" + at + ".png"));
      } else {
        ASSERT_EQ(frame, pagePixels("d" + at + ".pgm", gif.globalPalette));
        ASSERT_NE(frame, shotPixels("s" + at + ".png"));  // the shot has the cursor
      }
    }
  }
}

int16_t sampleAt(const std::vector<uint8_t>& wav, size_t n) {
  return int16_t(wav[44 + 2 * n] | wav[45 + 2 * n] << 8);
}

TEST(SessionMovie, TheWavSoundsTheSpeakerFromItsChangeToItsChange) {
  test_support::ScratchFolder folder("movie");
  MovieOptions options;
  options.wav = "run.wav";
  const Made made = play(options);
  // Header: RIFF, WAVE, 16-bit mono PCM at 44.1 kHz, 3 s of samples.
  ASSERT_GE(made.wav.size(), 44u);
  EXPECT_EQ(std::string(made.wav.begin(), made.wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(made.wav.begin() + 8, made.wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(made.wav.size(), 44u + 2 * 132300);
  // The fields a player reads: the sizes of the file (after its first 8 bytes) and of the samples,
  // one channel at 44100 samples and 88200 bytes a second, 2 bytes of 16 bits a sample.
  auto word = [&](size_t at) {
    return uint32_t(made.wav[at] | made.wav[at + 1] << 8 | made.wav[at + 2] << 16 |
                    uint32_t(made.wav[at + 3]) << 24);
  };
  auto half = [&](size_t at) { return made.wav[at] | made.wav[at + 1] << 8; };
  EXPECT_EQ(word(4), made.wav.size() - 8);
  EXPECT_EQ(std::string(made.wav.begin() + 36, made.wav.begin() + 40), "data");
  EXPECT_EQ(word(40), made.wav.size() - 44);
  EXPECT_EQ(word(16), 16u);
  EXPECT_EQ(half(20), 1);
  EXPECT_EQ(half(22), 1);
  EXPECT_EQ(word(24), 44100u);
  EXPECT_EQ(word(28), 88200u);
  EXPECT_EQ(half(32), 2);
  EXPECT_EQ(half(34), 16);
  // The two beeps: on and off, twice.
  ASSERT_EQ(made.speaker.size(), 4u);
  const size_t samples = (made.wav.size() - 44) / 2;
  size_t from = 0;
  for (const auto& change : made.speaker) {
    SCOPED_TRACE(change.time);
    const double at = double(change.time) * 44100 / 1e6;
    // The first sample after `from` where the sound starts (a tone) or stops (silence).
    size_t n = from;
    while (n < samples && (sampleAt(made.wav, n) != 0) != (change.hz != 0)) ++n;
    EXPECT_NEAR(double(n), at, 1.0);
    from = n;
  }
  EXPECT_EQ(sampleAt(made.wav, samples - 1), 0);
}

TEST(SessionMovie, AGifStopsAtThirtyMinutesOfTheRunAndSaysSo) {
  test_support::ScratchFolder folder("movie");
  Runner runner(fixture::parsed("wait 1900000\n"), "t.scn");  // 31 min 40 s
  machine::host::testing::FakeMachine machine(runner.host());
  MovieOptions options;
  options.gif = "long.gif";
  options.fps = 1;
  SessionMovie movie(options, "test");
  ASSERT_TRUE(movie.open());
  runner.setFollower(&movie);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runner.run([&](machine::host::ScriptedHost& host) {
    host.attach(&machine);
    host.service(true);
    host.sleepUntil(host.now() + 1900000LL * 1000);
    return 0;
  }),
            Runner::kPassed);
  EXPECT_TRUE(movie.finish(runner.stoppedAt(), runner.host(), runner.origin()));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "test: long.gif: it stops at 30 minutes of the run\n");
  const test_support::GifMovie gif = test_support::decodeGif(readBytes("long.gif"));
  ASSERT_TRUE(gif.ok) << gif.error;
  EXPECT_EQ(gif.totalDelay(), 30 * 60 * 100);
}

}  // namespace
}  // namespace machine::scenario
