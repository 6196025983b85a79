// SPDX-License-Identifier: MIT
// The animated GIF writer, read back with giflib's reader: frames as they were added, at their
// times, unchanged pictures merged, only changed rectangles stored, and what is refused; the bound
// of a whole animation's file.
#include "machine/formats/gif_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/formats/frame_animation.h"
#include "tests/support/gif_frames.h"

namespace machine::host::gif {
namespace {

using test_support::decodeGif;
using test_support::GifMovie;

// Feeds small indexed pictures with microsecond times to the GIF writers and checks what comes
// out. Still builds a picture and the RGB values it should show; Movie collects the writer's bytes
// and decodes them again. Pictures are added in time order and finish gives the end of the last
// one, so a frame's delay is known only once the next change or the end arrives. Times go in as
// microseconds and come back as GIF delays in hundredths of a second.
constexpr int64_t kMs = 1000;

// Owns the pixels and palette that picture() only points to, so a Still must outlive the use of
// its Picture, and neither vector may be resized meanwhile.
struct Still {
  int width, height;
  std::vector<uint8_t> pixels;
  std::vector<Rgb8> palette;

  Still(int w, int h, int colours) : width(w), height(h), pixels(size_t(w * h), 0) {
    // Red and blue wrap round past 255, but green is 255 - i, so up to 256 entries all differ and
    // a wrong index shows up as a wrong colour.
    for (int i = 0; i < colours; ++i)
      palette.push_back(Rgb8{uint8_t(i * 7), uint8_t(255 - i), uint8_t(i * 3)});
  }
  // Changes one pixel in place and returns the Still, so calls can be chained. The position is not
  // checked: x and y must lie inside the picture.
  Still& set(int x, int y, uint8_t colour) {
    pixels[size_t(y * width + x)] = colour;
    return *this;
  }
  Picture picture() const {
    return Picture{width, height, pixels.data(), palette.data(), int(palette.size())};
  }
  // Looks each index up in the palette and packs it as 0xRRGGBB, the form in which the decoded
  // screens are compared.
  std::vector<uint32_t> rgb() const {
    std::vector<uint32_t> out;
    for (uint8_t p : pixels)
      out.push_back(uint32_t(palette[p].r) << 16 | uint32_t(palette[p].g) << 8 | palette[p].b);
    return out;
  }
};

// The writer's callback holds this Movie's address, so a Movie must stay where it was made: a
// copy's writer would go on appending to the first one's bytes. Returning true reports each write
// as done.
struct Movie {
  std::vector<uint8_t> bytes;
  AnimationWriter writer{[this](const uint8_t* data, size_t size) {
    bytes.insert(bytes.end(), data, data + size);
    return true;
  }};
  GifMovie read() const { return decodeGif(bytes); }
};

TEST(GifAnimation, FramesShowEachPictureFromItsTimeWithUnchangedOnesMerged) {
  for (int colours : {16, 256}) {
    SCOPED_TRACE(colours);
    Still a(8, 6, colours);
    a.set(1, 1, 3);
    Still b = a;
    b.set(2, 4, 9).set(5, 2, 7);
    Still c = b;
    c.set(7, 5, uint8_t(colours - 1));

    Movie m;
    ASSERT_TRUE(m.writer.add(a.picture(), 0));
    ASSERT_TRUE(m.writer.add(a.picture(), 100 * kMs));  // unchanged: the first frame shows longer
    ASSERT_TRUE(m.writer.add(b.picture(), 200 * kMs));
    ASSERT_TRUE(m.writer.add(c.picture(), 500 * kMs));
    ASSERT_TRUE(m.writer.add(c.picture(), 600 * kMs));
    ASSERT_TRUE(m.writer.finish(1000 * kMs));

    const GifMovie movie = m.read();
    ASSERT_TRUE(movie.ok) << movie.error;
    EXPECT_EQ(movie.width, 8);
    EXPECT_EQ(movie.height, 6);
    EXPECT_EQ(movie.globalColours, colours);
    EXPECT_TRUE(movie.loopsForever);
    // Delays and the loop are 89a's: the file says so.
    EXPECT_EQ(std::string(m.bytes.begin(), m.bytes.begin() + 6), "GIF89a");
    ASSERT_EQ(movie.frames.size(), 3u);
    EXPECT_EQ(m.writer.framesWritten(), 3);
    EXPECT_EQ(m.writer.bytesWritten(), m.bytes.size());

    // a shows from 0 to 200 ms, b to 500 ms and c to the end at 1000 ms, which makes 20, 30 and 50
    // hundredths.
    const int delays[] = {20, 30, 50};
    const std::vector<uint32_t> shown[] = {a.rgb(), b.rgb(), c.rgb()};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(movie.frames[i].delay, delays[i]) << i;
      EXPECT_EQ(movie.frames[i].screen, shown[i]) << i;
      EXPECT_FALSE(movie.frames[i].localColours);
    }
    // The first frame is the whole screen, the others only the box around their changes.
    EXPECT_EQ((std::vector<int>{movie.frames[0].x, movie.frames[0].y, movie.frames[0].width,
                                movie.frames[0].height}),
              (std::vector<int>{0, 0, 8, 6}));
    // b differs from a at (2,4) and (5,2): columns 2 to 5 and rows 2 to 4, a box of 4 by 3 at
    // (2,2).
    EXPECT_EQ((std::vector<int>{movie.frames[1].x, movie.frames[1].y, movie.frames[1].width,
                                movie.frames[1].height}),
              (std::vector<int>{2, 2, 4, 3}));
    EXPECT_EQ((std::vector<int>{movie.frames[2].x, movie.frames[2].y, movie.frames[2].width,
                                movie.frames[2].height}),
              (std::vector<int>{7, 5, 1, 1}));
  }
}

TEST(GifAnimation, DelaysAddUpToTheEndWhateverTheFramesRoundTo) {
  // Pictures a third of a centisecond apart at 30 per second: the rounding does not drift.
  Movie m;
  Still s(4, 4, 16);
  for (int i = 0; i < 90; ++i) {
    // Cell i % 16 gets colour i % 16, so from picture 16 on nothing changes and the time goes to
    // the last frame. Rounded one by one, the fifteen delays of 33.3 ms before it would come to 45
    // hundredths where 50 have passed.
    s.set(i % 4, (i / 4) % 4, uint8_t(i % 16));
    ASSERT_TRUE(m.writer.add(s.picture(), i * 1000000LL / 30));
  }
  ASSERT_TRUE(m.writer.finish(3000 * kMs));
  const GifMovie movie = m.read();
  ASSERT_TRUE(movie.ok) << movie.error;
  EXPECT_EQ(movie.totalDelay(), 300);
  for (const auto& f : movie.frames) EXPECT_GE(f.delay, AnimationWriter::kShortestDelay);
  EXPECT_EQ(movie.frames.back().screen, s.rgb());
}

TEST(GifAnimation, APictureTooShortToShowIsLeftOutAndItsChangesCarriedOn) {
  // b lasts 5 ms and is left out; c, changed from b only where the hint says, must still show b's
  // change over a.
  Still a(10, 10, 16), b = a, c = a;
  b.set(1, 1, 5);
  c.set(1, 1, 5).set(8, 8, 6);
  // cArea leaves out (1,1), because c equals b there. The writer has to join it with the area of
  // the dropped b, or the file would keep a's pixel at (1,1).
  const Rect bArea{1, 1, 1, 1}, cArea{8, 8, 1, 1};
  Movie m;
  ASSERT_TRUE(m.writer.add(a.picture(), 0));
  ASSERT_TRUE(m.writer.add(b.picture(), 100 * kMs, &bArea));
  ASSERT_TRUE(m.writer.add(c.picture(), 105 * kMs, &cArea));
  ASSERT_TRUE(m.writer.finish(300 * kMs));
  const GifMovie movie = m.read();
  ASSERT_TRUE(movie.ok) << movie.error;
  ASSERT_EQ(movie.frames.size(), 2u);
  EXPECT_EQ(movie.frames[0].delay, 10);
  EXPECT_EQ(movie.frames[1].delay, 20);
  EXPECT_EQ(movie.frames[1].screen, c.rgb());
}

TEST(GifAnimation, AStillPastTheLongestDelayGoesOnInFurtherFrames) {
  Still a(3, 3, 16), b = a;
  b.set(0, 0, 2);
  Movie m;
  ASSERT_TRUE(m.writer.add(a.picture(), 0));
  ASSERT_TRUE(m.writer.add(b.picture(), 700000 * kMs));  // 700 s: longer than one frame can last
  ASSERT_TRUE(m.writer.finish(700100 * kMs));
  const GifMovie movie = m.read();
  ASSERT_TRUE(movie.ok) << movie.error;
  ASSERT_EQ(movie.frames.size(), 3u);
  // A GIF delay is a 16-bit number of hundredths, so 700 s, or 70000, is split into 65535 and
  // 4465. The second frame repeats a's picture.
  EXPECT_EQ(movie.frames[0].delay, 65535);
  EXPECT_EQ(movie.frames[1].delay, 70000 - 65535);
  EXPECT_EQ(movie.frames[1].screen, a.rgb());
  EXPECT_EQ(movie.frames[2].screen, b.rgb());
  EXPECT_EQ(movie.totalDelay(), 70010);
}

TEST(GifAnimation, ANewPaletteRecoloursTheWholeScreen) {
  Still a(5, 4, 16);
  a.set(2, 2, 1);
  Still dim = a;
  // Only a palette entry changes and no pixel index does, so comparing pixels alone would find
  // nothing to write.
  dim.palette[0] = Rgb8{10, 20, 30};
  Movie m;
  ASSERT_TRUE(m.writer.add(a.picture(), 0));
  ASSERT_TRUE(m.writer.add(dim.picture(), 100 * kMs));
  ASSERT_TRUE(m.writer.add(a.picture(), 200 * kMs));
  ASSERT_TRUE(m.writer.finish(300 * kMs));
  const GifMovie movie = m.read();
  ASSERT_TRUE(movie.ok) << movie.error;
  ASSERT_EQ(movie.frames.size(), 3u);
  EXPECT_TRUE(movie.frames[1].localColours);
  EXPECT_EQ(movie.frames[1].width * movie.frames[1].height, 20);
  EXPECT_EQ(movie.frames[1].screen, dim.rgb());
  // The first palette is back, so the file's global colour table serves again and no local one is
  // needed.
  EXPECT_FALSE(movie.frames[2].localColours);
  EXPECT_EQ(movie.frames[2].screen, a.rgb());
}

TEST(GifAnimation, RefusesWhatItCannotWrite) {
  Still a(4, 4, 16), wide(5, 4, 16);
  {
    Movie m;
    ASSERT_TRUE(m.writer.add(a.picture(), 0));
    EXPECT_FALSE(m.writer.add(wide.picture(), 100 * kMs));
    EXPECT_NE(m.writer.error().find("size"), std::string::npos) << m.writer.error();
    // The refusal sticks: after a failed add, finish fails too.
    EXPECT_FALSE(m.writer.finish(200 * kMs));
  }
  {
    Movie m;
    // With no picture added there is no screen size to write, so finish fails before a single byte
    // goes out.
    EXPECT_FALSE(m.writer.finish(0));
    EXPECT_TRUE(m.bytes.empty());
  }
  {
    Still odd(4, 4, 16);
    // A GIF colour table holds a power of two of entries, which 12 is not.
    odd.palette.resize(12);
    Movie m;
    EXPECT_FALSE(m.writer.add(odd.picture(), 0));
  }
  {
    int calls = 0;
    // The sink takes two writes and refuses from the third on. The failure may surface in any add
    // or only in finish, so ok carries the first one through and stops further calls.
    AnimationWriter writer([&calls](const uint8_t*, size_t) { return ++calls < 3; });
    Still s = a;
    bool ok = writer.add(s.picture(), 0);
    for (int i = 1; ok && i < 50; ++i)
      ok = writer.add(s.set(i % 4, 0, uint8_t(i % 16)).picture(), i * 100 * kMs);
    ok = ok && writer.finish(6000 * kMs);
    EXPECT_FALSE(ok);
    EXPECT_EQ(writer.error(), "cannot write the file");
  }
}

// A capture or a replay's GIF ends at 200 MB (decimal) of file: the animation is full from the
// picture that takes it there, and not before.
TEST(FrameAnimation, IsFullOnceTheFileReaches200MB) {
  constexpr int kSide = 256;  // a picture of noise adds about 100 kB
  std::vector<Rgb8> palette(256);
  for (int i = 0; i < 256; ++i) palette[size_t(i)] = Rgb8{uint8_t(i), uint8_t(i * 3), uint8_t(i * 7)};
  // Two different noise pictures take turns, so no picture equals the one before it and none is
  // merged away.
  std::vector<uint8_t> noise[2];
  uint32_t state = 12345;
  for (auto& pixels : noise) {
    pixels.resize(kSide * kSide);
    for (uint8_t& p : pixels) {
      state = state * 1664525u + 1013904223u;
      p = uint8_t(state >> 24);
    }
  }
  uint64_t bytes = 0;
  // Counts the bytes and drops them, so the test need not hold 200 MB; the comma expression adds
  // the size and then returns true.
  FrameAnimation gif([&bytes](const uint8_t*, size_t size) { return bytes += size, true; }, false);
  Frame frame;
  frame.width = frame.height = kSide;
  frame.palette = palette.data();
  frame.colourMask = 0xFF;
  frame.changed.addAll();
  uint64_t before = 0;
  int64_t time = 0;
  // At about 100 kB a picture the limit comes after some 2000 pictures; the cap of 4000 ends the
  // loop if full() never turns true.
  for (int i = 0; !gif.full() && i < 4000; ++i) {
    // Taken ahead of each add, so after the loop it holds the size without the picture that filled
    // the file.
    before = gif.bytesWritten();
    frame.pixels = noise[i % 2].data();
    time += 20 * kMs;
    ASSERT_TRUE(gif.add(frame, time)) << gif.error();
  }
  ASSERT_TRUE(gif.full());
  EXPECT_LT(before, 200000000u);
  EXPECT_GE(gif.bytesWritten(), 200000000u);
  EXPECT_EQ(gif.bytesWritten(), bytes);
}

}  // namespace
}  // namespace machine::host::gif
