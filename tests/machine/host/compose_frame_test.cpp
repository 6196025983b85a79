// SPDX-License-Identifier: MIT
#include "machine/host/compose_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/host/host.h"

namespace machine::host {
namespace {

constexpr uint32_t argb(Rgb8 c) {
  return 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}

// A small page with a distinct colour per palette entry, so every lookup can be told apart.
struct Screen {
  Screen(int w, int h, uint8_t mask) : pixels(size_t(w) * h), out(size_t(w) * h + 1, kGuard) {
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)};
    frame.width = w;
    frame.height = h;
    frame.pixels = pixels.data();
    frame.palette = palette;
    frame.colourMask = mask;
  }
  uint32_t at(int x, int y) const { return out[size_t(y) * frame.width + x]; }
  uint32_t colour(int n) const { return argb(palette[n]); }
  void compose() { composeFrame(frame, out.data()); }

  static constexpr uint32_t kGuard = 0x12345678;
  Rgb8 palette[256];
  std::vector<uint8_t> pixels;
  std::vector<uint32_t> out;  // one word more than the frame, to catch writes past its end
  Frame frame;
};

TEST(ComposeFrame, LooksColourNumbersUpThroughTheModesMask) {
  for (uint8_t mask : {uint8_t(0x0F), uint8_t(0xFF)}) {
    Screen s(4, 2, mask);
    const uint8_t values[] = {0, 5, 15, 0x1F, 0x80, 0xFF, 7, 200};
    for (int i = 0; i < 8; ++i) s.pixels[i] = values[i];
    s.compose();
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(s.out[i], s.colour(values[i] & mask)) << "mask " << int(mask) << " i " << i;
    EXPECT_EQ(s.out[8], Screen::kGuard);
  }
}

TEST(ComposeFrame, CursorAndsTheScreenMaskAndXorsTheCursorMaskOnColourNumbers) {
  struct Case {
    bool screenBit, cursorBit;
    uint8_t pixel, mask;
    int expected;
  } cases[] = {
      {true, false, 9, 0x0F, 9},      // transparent
      {false, false, 9, 0x0F, 0},     // black
      {false, true, 9, 0x0F, 15},     // white
      {true, true, 9, 0x0F, 9 ^ 15},  // inverted
      {true, true, 200, 0xFF, 200 ^ 15}, {false, true, 200, 0xFF, 15},
  };
  for (const Case& c : cases) {
    Screen s(20, 20, c.mask);
    for (auto& p : s.pixels) p = c.pixel;
    CursorImage& cur = s.frame.cursor;
    cur.visible = true;
    cur.x = 10;
    cur.y = 8;
    cur.hotX = 2;
    cur.hotY = 3;
    // Only the hot-spot pixel carries the case's bits; everything else stays transparent.
    for (int row = 0; row < 16; ++row) cur.screenMask[row] = 0xFFFF;
    uint16_t bit = uint16_t(0x8000 >> 2);
    if (!c.screenBit) cur.screenMask[3] &= uint16_t(~bit);
    if (c.cursorBit) cur.cursorMask[3] = bit;
    s.compose();
    EXPECT_EQ(s.at(10, 8), s.colour(c.expected)) << "screen " << c.screenBit << " cursor " << c.cursorBit;
    EXPECT_EQ(s.at(11, 8), s.colour(c.pixel & c.mask));
    EXPECT_EQ(s.at(10, 7), s.colour(c.pixel & c.mask));
    // The colour number a check of what the user sees reads is the one composed.
    EXPECT_EQ(seenColour(s.frame, 10, 8), c.expected);
    EXPECT_EQ(seenColour(s.frame, 11, 8), c.pixel & c.mask);
    s.frame.cursor.visible = false;
    EXPECT_EQ(seenColour(s.frame, 10, 8), c.pixel & c.mask);
    EXPECT_EQ(seenColour(s.frame, 20, 8), -1);
  }
}

TEST(ComposeFrame, CursorIsClippedAtEveryEdge) {
  const struct { int x, y; } spots[] = {{0, 0}, {-15, -15}, {7, 5}, {19, 11}, {40, 40}, {-3, 11}, {3, -5}};
  for (auto spot : spots) {
    Screen s(8, 6, 0x0F);
    for (auto& p : s.pixels) p = 9;
    CursorImage& cur = s.frame.cursor;
    cur.visible = true;
    cur.x = spot.x;
    cur.y = spot.y;
    cur.hotX = 8;
    cur.hotY = 8;
    for (int row = 0; row < 16; ++row) cur.cursorMask[row] = 0xFFFF;  // a solid white square
    s.compose();
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        bool covered = x >= spot.x - 8 && x < spot.x + 8 && y >= spot.y - 8 && y < spot.y + 8;
        EXPECT_EQ(s.at(x, y), s.colour(covered ? 15 : 9))
            << spot.x << "," << spot.y << " at " << x << "," << y;
        EXPECT_EQ(seenColour(s.frame, x, y), covered ? 15 : 9)
            << spot.x << "," << spot.y << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(s.out.back(), Screen::kGuard);
  }
}

TEST(ComposeFrame, HiddenCursorAndTextModeDrawNothing) {
  Screen s(4, 4, 0x0F);
  s.frame.cursor.cursorMask[0] = 0xFFFF;  // not visible
  s.compose();
  EXPECT_EQ(s.at(0, 0), s.colour(0));

  Frame text;  // width 0
  uint32_t word = Screen::kGuard;
  composeFrame(text, &word);
  EXPECT_EQ(word, Screen::kGuard);
}

// Rows of many widths (and any colour numbers) go through the wide and the narrow row loops alike,
// with the palette's words and with words whose every byte, the top one too, varies by colour.
TEST(ComposeFrame, EveryPixelOfRowsOfAnyWidth) {
  for (uint8_t mask : {uint8_t(0x0F), uint8_t(0xFF)}) {
    for (int w : {1, 15, 16, 17, 21, 31, 33, 63, 64, 65, 129, 640}) {
      Screen s(w, 3, mask);
      for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = uint8_t(i * 37 + 11);
      s.compose();
      for (size_t i = 0; i < s.pixels.size(); ++i)
        ASSERT_EQ(s.out[i], s.colour(s.pixels[i] & mask))
            << "mask " << int(mask) << " width " << w << " i " << i;
      EXPECT_EQ(s.out.back(), Screen::kGuard);

      ColourTable words;
      for (int i = 0; i < 256; ++i) words.word[i] = uint32_t(i & mask) * 0x01030507u ^ 0x80402010u;
      std::vector<uint32_t> out(s.pixels.size() + 1, Screen::kGuard);
      composeArea(s.frame, words, {0, 0, w, 3}, out.data(), size_t(w));
      for (size_t i = 0; i < s.pixels.size(); ++i)
        ASSERT_EQ(out[i], words.word[s.pixels[i]]) << "mask " << int(mask) << " width " << w << " i " << i;
      EXPECT_EQ(out.back(), Screen::kGuard);
    }
  }
}

// Composing a part gives that part of the whole picture, cursor included, and leaves the rest alone.
TEST(ComposeArea, WritesTheAreaAsTheWholeFrameWouldAndNothingElse) {
  // Frames narrower and wider than the widest row loop; areas of whole rows as well as parts of rows.
  const struct { int width, height; } sizes[] = {{40, 12}, {150, 9}};
  const Rect areas[] = {{3, 2, 20, 5}, {0, 0, 40, 12}, {30, 8, 50, 50}, {-5, -5, 9, 8}, {12, 4, 0, 3},
                        {50, 0, 4, 4}, {0, 3, 150, 4}, {-5, 2, 200, 3}, {7, 1, 130, 5}};
  for (uint8_t mask : {uint8_t(0x0F), uint8_t(0xFF)}) {
    for (const auto size : sizes) {
      for (const Rect& area : areas) {
        const int w = size.width, h = size.height;
        Screen whole(w, h, mask);
        for (size_t i = 0; i < whole.pixels.size(); ++i) whole.pixels[i] = uint8_t(i * 13 + 5);
        CursorImage& cur = whole.frame.cursor;
        cur.visible = true;
        cur.x = 10;
        cur.y = 4;
        for (int row = 0; row < 16; ++row) {
          cur.screenMask[row] = uint16_t(0xFF00u >> (row % 8));
          cur.cursorMask[row] = uint16_t(0x0F0Fu << (row % 4));
        }
        whole.compose();
        std::vector<uint32_t> part(whole.pixels.size(), Screen::kGuard);
        composeArea(whole.frame, argbColours(whole.frame), area, part.data(), size_t(w));
        const Rect in = intersect(area, {0, 0, w, h});
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            const bool inside = x >= in.x && x < in.x + in.width && y >= in.y && y < in.y + in.height;
            ASSERT_EQ(part[size_t(y) * w + x], inside ? whole.at(x, y) : Screen::kGuard)
                << w << "x" << h << " area " << area.x << "," << area.y << " " << area.width << "x"
                << area.height << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace machine::host

namespace machine::host {
namespace {

// After a present, a cursor whose shape changed in any row of either mask, or that moved or hid, is
// drawn again.
TEST(PartsToRedraw, ACursorChangedInAnyWayIsDrawnAgain) {
  Screen screen(64, 48, 0x0F);
  CursorImage& cursor = screen.frame.cursor;
  cursor.visible = cursor.shownByDriver = true;
  cursor.x = 20;
  cursor.y = 20;
  for (int row = 0; row < 16; ++row) cursor.screenMask[row] = cursor.cursorMask[row] = uint16_t(0x0FF0);
  const CursorImage shown = cursor;
  std::vector<Rect> parts;
  ASSERT_TRUE(partsToRedraw(screen.frame, shown, &parts));
  EXPECT_TRUE(parts.empty()) << "nothing changed";
  for (int row = 0; row < 16; ++row) {
    for (uint16_t* mask : {cursor.screenMask, cursor.cursorMask}) {
      mask[row] ^= 0x0100;
      parts.clear();
      ASSERT_TRUE(partsToRedraw(screen.frame, shown, &parts));
      EXPECT_FALSE(parts.empty()) << "row " << row;
      mask[row] ^= 0x0100;
    }
  }
  // Moved, or its hot spot moved, or hidden: drawn again where it was and where it is now.
  const struct {
    const char* what;
    void (*change)(CursorImage&);
  } changes[] = {
      {"x", [](CursorImage& c) { ++c.x; }},
      {"y", [](CursorImage& c) { --c.y; }},
      {"hot spot x", [](CursorImage& c) { ++c.hotX; }},
      {"hot spot y", [](CursorImage& c) { ++c.hotY; }},
      {"hidden", [](CursorImage& c) { c.visible = false; }},
  };
  for (const auto& c : changes) {
    CursorImage now = shown;
    c.change(now);
    screen.frame.cursor = now;
    ASSERT_TRUE(partsToRedraw(screen.frame, shown, &parts)) << c.what;
    EXPECT_EQ(parts.size(), 2u) << c.what;
  }
  // A hidden cursor looks the same whatever its shape and place.
  CursorImage hidden = shown, other = shown;
  hidden.visible = other.visible = false;
  other.x += 5;
  other.cursorMask[3] ^= 0xFFFF;
  screen.frame.cursor = other;
  ASSERT_TRUE(partsToRedraw(screen.frame, hidden, &parts));
  EXPECT_TRUE(parts.empty());
}

// The changed parts are drawn on their own until they (inside the picture) pass half of it; a change
// of all of it is drawn whole.
TEST(PartsToRedraw, PartsUpToHalfThePictureAreDrawnAlone) {
  const struct Case {
    const char* what;
    std::vector<Rect> changed;
    bool all;
    bool parts;
  } cases[] = {
      {"nothing", {}, false, true},
      {"a corner", {{0, 0, 4, 4}}, false, true},
      {"exactly half", {{0, 0, 32, 48}}, false, true},
      {"a column more than half", {{0, 0, 33, 48}}, false, false},
      {"two parts, half in all", {{0, 0, 16, 48}, {48, 0, 16, 48}}, false, true},
      {"two parts past half", {{0, 0, 16, 48}, {47, 0, 17, 48}, {20, 20, 1, 1}}, false, false},
      {"half, and more outside the picture", {{-40, 0, 72, 48}, {0, 48, 64, 100}}, false, true},
      {"all of it", {}, true, false},
  };
  for (const Case& c : cases) {
    Screen screen(64, 48, 0x0F);
    for (const Rect& r : c.changed) screen.frame.changed.add(r);
    if (c.all) screen.frame.changed.addAll();
    std::vector<Rect> parts = {{1, 2, 3, 4}};
    EXPECT_EQ(partsToRedraw(screen.frame, screen.frame.cursor, &parts), c.parts) << c.what;
    if (!c.parts) continue;
    ChangedArea expected;
    for (const Rect& r : c.changed) expected.add(r);
    ASSERT_EQ(parts.size(), size_t(expected.count())) << c.what;
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], expected[int(i)]) << c.what;
  }
}

}  // namespace
}  // namespace machine::host
