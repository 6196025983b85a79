// SPDX-License-Identifier: MIT
#include "machine/host/sdl/picture_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

namespace machine::host {
namespace {

constexpr uint32_t kUntouched = 0xDEADBEEF;

struct Scaled {
  std::vector<uint32_t> window;
  Rect shows;
};

Scaled scaleInto(const PictureScaler& scaler, const std::vector<uint32_t>& picture, int pictureWidth,
                 const Rect& area, int windowWidth, int windowHeight) {
  Scaled s{std::vector<uint32_t>(size_t(windowWidth) * windowHeight, kUntouched), scaler.windowRect(area)};
  scaler.scale(picture.data(), size_t(pictureWidth), area, reinterpret_cast<uint8_t*>(s.window.data()),
               size_t(windowWidth) * 4);
  return s;
}

bool inside(const Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// At whole-number scales every window pixel of the place shows the picture pixel under it,
// floor(offset / scale) on each axis, as the pointer mapping reads it back; a part of the picture
// fills exactly the window rectangle that shows it.
TEST(PictureScaler, WholeNumberScalesRepeatEachPixelIntoExactlyItsRectangle) {
  struct Case {
    int width, height;
    View view;
    int windowWidth, windowHeight;
  } const cases[] = {
      {8, 6, {{0, 0, 16, 12}, 2, 2, false}, 16, 12},
      {8, 6, {{3, 2, 8, 6}, 1, 1, false}, 14, 10},
      {10, 5, {{1, 1, 40, 25}, 4, 5, false}, 44, 27},
      {4, 3, {{0, 0, 20, 18}, 5, 6, false}, 20, 18},  // 320x200 at 5 by 6
  };
  const Rect areas[] = {{0, 0, 100, 100}, {2, 1, 3, 2}, {7, 4, 1, 1}, {-3, -3, 5, 5}, {5, 2, 0, 4}};
  for (const Case& c : cases) {
    PictureScaler scaler;
    scaler.setGeometry(c.width, c.height, c.view);
    ASSERT_TRUE(scaler.sameGeometry(c.width, c.height, c.view));
    // Any other picture size or view needs the geometry set again (the window resized, a new mode).
    using Change = void (*)(int& w, int& h, View& v);
    const Change changes[] = {
        [](int& w, int&, View&) { ++w; },
        [](int&, int& h, View&) { ++h; },
        [](int&, int&, View& v) { ++v.picture.x; },
        [](int&, int&, View& v) { ++v.picture.height; },
        [](int&, int&, View& v) { ++v.scaleX; },
        [](int&, int&, View& v) { ++v.scaleY; },
        [](int&, int&, View& v) { v.smooth = !v.smooth; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
      int w = c.width, h = c.height;
      View v = c.view;
      changes[i](w, h, v);
      EXPECT_FALSE(scaler.sameGeometry(w, h, v)) << "change " << i;
    }
    std::vector<uint32_t> picture(size_t(c.width) * c.height);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(i + 1);
    for (const Rect& area : areas) {
      const Scaled s = scaleInto(scaler, picture, c.width, area, c.windowWidth, c.windowHeight);
      const Rect in = intersect(area, {0, 0, c.width, c.height});
      for (int wy = 0; wy < c.windowHeight; ++wy) {
        for (int wx = 0; wx < c.windowWidth; ++wx) {
          const int px = (wx - c.view.picture.x) / c.view.scaleX,
                    py = (wy - c.view.picture.y) / c.view.scaleY;
          const bool made = inside(c.view.picture, wx, wy) && inside(in, px, py);
          ASSERT_EQ(inside(s.shows, wx, wy), made) << "window " << wx << "," << wy;
          ASSERT_EQ(s.window[size_t(wy) * c.windowWidth + wx],
                    made ? picture[size_t(py) * c.width + px] : kUntouched)
              << c.width << "x" << c.height << " area " << area.x << "," << area.y << " window " << wx << ","
              << wy;
        }
      }
    }
  }
}

// A sharp scale: 5 rows enlarged 5 times (25) shrunk onto 24 window rows. Every window row is one
// picture row or, where two meet, a blend of the two: one blended window row per edge;
// columns at a whole-number scale stay unblended.
TEST(PictureScaler, SharpScaleBlendsOnlyWhereTwoRowsMeet) {
  const int width = 10, height = 5;
  const View view{{0, 0, 40, 24}, 4, 5, true};
  PictureScaler scaler;
  scaler.setGeometry(width, height, view);
  std::vector<uint32_t> picture(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture[size_t(y) * width + x] = y % 2 ? 0xFFFFFFu : 0x000000u;

  const Scaled s = scaleInto(scaler, picture, width, {0, 0, width, height}, 40, 24);
  EXPECT_EQ(s.shows, (Rect{0, 0, 40, 24}));
  int row = 0, blended = 0;
  for (int wy = 0; wy < 24; ++wy) {
    const uint32_t v = s.window[size_t(wy) * 40];
    for (int wx = 1; wx < 40; ++wx) ASSERT_EQ(s.window[size_t(wy) * 40 + wx], v) << wx << "," << wy;
    const uint32_t pure = row % 2 ? 0xFFFFFFu : 0u, next = row % 2 ? 0u : 0xFFFFFFu;
    if (v == pure) continue;
    if (v == next) {
      ++row;
      continue;
    }
    const uint32_t grey = v & 0xFF;
    ASSERT_EQ(v, grey * 0x010101u) << "window row " << wy;
    ++blended;
    ++row;
  }
  EXPECT_EQ(row, height - 1);
  EXPECT_EQ(blended, height - 1) << "each of the four edges falls inside a window row: a blend";

  // A part of one row reaches the window rows its blends touch, and only those.
  const Scaled part = scaleInto(scaler, picture, width, {2, 2, 1, 1}, 40, 24);
  EXPECT_EQ(part.shows.x, 8);
  EXPECT_EQ(part.shows.width, 4);
  EXPECT_LE(part.shows.y, 10);  // row 2 covers 9.6 to 14.4
  EXPECT_GE(part.shows.y + part.shows.height, 14);
  for (int wy = 0; wy < 24; ++wy)
    for (int wx = 0; wx < 40; ++wx)
      ASSERT_EQ(part.window[size_t(wy) * 40 + wx] != kUntouched, inside(part.shows, wx, wy))
          << wx << "," << wy;
}

// Smooth scales on either axis or both. The picture's red depends on the column only and its green on
// the row only, so each axis can be followed on its own: red stays the same down a window column and
// green along a window row; across them every picture column (row) shows in order, blended with the
// next one only in the window pixels where the two meet. A part drawn alone gives the whole's pixels
// in the rectangle that shows it, and touches nothing else.
TEST(PictureScaler, SmoothScalesBlendEachAxisOnlyWhereTwoPixelsMeet) {
  struct Case {
    int width, height;
    View view;
    int windowWidth, windowHeight;
  } const cases[] = {
      {10, 5, {{0, 0, 40, 24}, 4, 5, true}, 40, 24},  // rows shrunk, columns whole
      {8, 6, {{1, 2, 13, 10}, 2, 2, true}, 15, 13},   // both shrunk
      {7, 3, {{2, 0, 14, 4}, 2, 2, true}, 16, 4},     // columns whole, rows shrunk from 6 to 4
  };
  const auto red = [](uint32_t v) { return int(v >> 16 & 0xFF); };
  const auto green = [](uint32_t v) { return int(v >> 8 & 0xFF); };
  // Follows one axis's values across the place: how many picture positions it passed through and how
  // many window positions were blends; false when a value is neither pure nor a blend of neighbours.
  const auto follow = [](const std::vector<int>& values, int* position, int* blended) {
    *position = 0;
    *blended = 0;
    for (int v : values) {
      const int pure = *position % 2 ? 255 : 0, next = 255 - pure;
      if (v == pure) continue;
      ++*position;
      if (v != next) ++*blended;
    }
    return values.front() == 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.view.picture.width << "x"
                                    << c.view.picture.height);
    PictureScaler scaler;
    scaler.setGeometry(c.width, c.height, c.view);
    std::vector<uint32_t> picture(size_t(c.width) * c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        picture[size_t(y) * c.width + x] = (x % 2 ? 0xFF0000u : 0) | (y % 2 ? 0xFF00u : 0) | 0x77u;
    const Scaled whole =
        scaleInto(scaler, picture, c.width, {0, 0, c.width, c.height}, c.windowWidth, c.windowHeight);
    const Rect& place = c.view.picture;
    ASSERT_EQ(whole.shows, place);
    std::vector<int> reds, greens;
    for (int wx = place.x; wx < place.x + place.width; ++wx)
      reds.push_back(red(whole.window[size_t(place.y) * c.windowWidth + wx]));
    for (int wy = place.y; wy < place.y + place.height; ++wy)
      greens.push_back(green(whole.window[size_t(wy) * c.windowWidth + place.x]));
    for (int wy = 0; wy < c.windowHeight; ++wy) {
      for (int wx = 0; wx < c.windowWidth; ++wx) {
        const uint32_t v = whole.window[size_t(wy) * c.windowWidth + wx];
        if (!inside(place, wx, wy)) {
          ASSERT_EQ(v, kUntouched) << wx << "," << wy;
          continue;
        }
        ASSERT_EQ(v >> 24, 0u) << wx << "," << wy;
        ASSERT_EQ(v & 0xFF, 0x77u) << wx << "," << wy;
        ASSERT_EQ(red(v), reds[size_t(wx - place.x)]) << wx << "," << wy;
        ASSERT_EQ(green(v), greens[size_t(wy - place.y)]) << wx << "," << wy;
      }
    }
    int column = 0, row = 0, blendedColumns = 0, blendedRows = 0;
    EXPECT_TRUE(follow(reds, &column, &blendedColumns));
    EXPECT_TRUE(follow(greens, &row, &blendedRows));
    EXPECT_EQ(column, c.width - 1);
    EXPECT_EQ(row, c.height - 1);
    EXPECT_EQ(reds.back(), (c.width - 1) % 2 ? 255 : 0) << "the last column ends the place";
    EXPECT_EQ(greens.back(), (c.height - 1) % 2 ? 255 : 0) << "the last row ends the place";
    EXPECT_EQ(blendedColumns > 0, place.width != c.width * c.view.scaleX);
    EXPECT_EQ(blendedRows > 0, place.height != c.height * c.view.scaleY);

    for (const Rect& area : {Rect{1, 1, 2, 2}, Rect{0, 2, 3, 1}, Rect{c.width - 1, 0, 1, c.height}}) {
      const Scaled part = scaleInto(scaler, picture, c.width, area, c.windowWidth, c.windowHeight);
      ASSERT_FALSE(part.shows.width <= 0 || part.shows.height <= 0);
      for (int wy = 0; wy < c.windowHeight; ++wy) {
        for (int wx = 0; wx < c.windowWidth; ++wx) {
          const size_t i = size_t(wy) * c.windowWidth + wx;
          ASSERT_EQ(part.window[i], inside(part.shows, wx, wy) ? whole.window[i] : kUntouched)
              << "area " << area.x << "," << area.y << " " << area.width << "x" << area.height << " at " << wx
              << "," << wy;
        }
      }
    }
  }
}

}  // namespace
}  // namespace machine::host
