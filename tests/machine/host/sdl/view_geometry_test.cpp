// SPDX-License-Identifier: MIT
#include "machine/host/sdl/view_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace machine::host {
namespace {

TEST(ViewGeometry, DefaultWindowIsTheLargestViewThatFits) {
  struct Case {
    int modeW, modeH, usableW, usableH, wantW, wantH;
  };
  const Case cases[] = {
      {640, 480, 1920, 1032, 1280, 960},                                     // height decides
      {640, 480, 1280, 1024, 1280, 960},  {640, 480, 1279, 1024, 640, 480},  // one pixel short of scale 2
      {640, 480, 2560, 1400, 1280, 960},  {640, 480, 3840, 2100, 2560, 1920},
      {640, 480, 800, 400, 640, 480},  // never below scale 1
      {640, 350, 1920, 1032, 1280, 700},  {640, 200, 1920, 1032, 1920, 600},
      {320, 200, 1280, 976, 1280, 960},    // 4 by 5 needs 1000 rows: scale 4 of 320x240
      {320, 200, 1920, 1032, 1280, 1000},  // 4 by 5
      {320, 200, 1000, 700, 640, 480},    {320, 200, 300, 200, 320, 240},
  };
  for (const Case& c : cases) {
    const Size s = defaultWindowSize(c.modeW, c.modeH, c.usableW, c.usableH);
    EXPECT_EQ(s.width, c.wantW) << c.modeW << "x" << c.modeH << " on " << c.usableW << "x" << c.usableH;
    EXPECT_EQ(s.height, c.wantH) << c.modeW << "x" << c.modeH << " on " << c.usableW << "x" << c.usableH;
  }
}

TEST(ViewGeometry, ScaledWindowUsesWholeRowScalesWhenTheyKeepTheShape) {
  struct Case {
    int modeW, modeH, scale, wantW, wantH;
  };
  const Case cases[] = {
      {640, 480, 1, 640, 480},   {640, 480, 3, 1920, 1440},
      {640, 350, 2, 1280, 700},  {320, 200, 4, 1280, 1000},  // 4 by 5
      {320, 200, 5, 1600, 1200},                             // 5 by 6: exactly 4:3
      {320, 200, 3, 960, 720},                             // 3 by 4 bends the shape too far: the 4:3 picture
      {320, 200, 1, 320, 240},   {320, 200, 0, 320, 240},  // below 1 counts as 1
  };
  for (const Case& c : cases) {
    const Size s = scaledWindowSize(c.modeW, c.modeH, c.scale);
    EXPECT_EQ(s.width, c.wantW) << c.modeW << "x" << c.modeH << " at " << c.scale;
    EXPECT_EQ(s.height, c.wantH) << c.modeW << "x" << c.modeH << " at " << c.scale;
  }
}

TEST(ViewGeometry, PictureIsCentredAtWholeScalesOrReachedBySharpScaling) {
  struct Case {
    int modeW, modeH, areaW, areaH;
    View want;
  };
  const Case cases[] = {
      {640, 480, 1280, 960, {{0, 0, 1280, 960}, 2, 2, false}},
      {640, 480, 1000, 1000, {{180, 260, 640, 480}, 1, 1, false}},
      {640, 480, 1920, 1080, {{320, 60, 1280, 960}, 2, 2, false}},
      {640,
       480,
       1281,
       961,
       {{0, 0, 1280, 960}, 2, 2, false}},  // odd border: the extra pixel goes right and down
      {640, 350, 1920, 1080, {{0, 15, 1920, 1050}, 3, 3, false}},
      {320, 200, 1920, 1080, {{320, 40, 1280, 1000}, 4, 5, false}},  // 4 by 5: rows 5 pixels tall
      {320, 200, 1600, 1200, {{0, 0, 1600, 1200}, 5, 6, false}},
      // No whole row scale fits: rows of 5 pixels shrunk to 4.8.
      {320, 200, 1280, 960, {{0, 0, 1280, 960}, 4, 5, true}},
      // 7 by 8 would fit but is smaller than scale 9 of 320x240.
      {320, 200, 3840, 2160, {{480, 0, 2880, 2160}, 9, 11, true}},
      {640, 480, 320, 480, {{0, 120, 320, 240}, 1, 1, true}},  // too small: the width decides
      {640, 480, 640, 240, {{160, 0, 320, 240}, 1, 1, true}},  // too small: the height decides
      {320, 200, 160, 600, {{0, 240, 160, 120}, 1, 1, true}},
      {320, 200, 267, 300, {{0, 50, 267, 200}, 1, 1, true}},  // rows whole, columns shrunk
      {640, 480, 0, 100, {}},
  };
  for (const Case& c : cases) {
    const View v = fitView(c.modeW, c.modeH, c.areaW, c.areaH);
    const std::string where = std::to_string(c.modeW) + "x" + std::to_string(c.modeH) + " in " +
                              std::to_string(c.areaW) + "x" + std::to_string(c.areaH);
    EXPECT_EQ(v.picture.x, c.want.picture.x) << where;
    EXPECT_EQ(v.picture.y, c.want.picture.y) << where;
    EXPECT_EQ(v.picture.width, c.want.picture.width) << where;
    EXPECT_EQ(v.picture.height, c.want.picture.height) << where;
    EXPECT_EQ(v.scaleX, c.want.scaleX) << where;
    EXPECT_EQ(v.scaleY, c.want.scaleY) << where;
    EXPECT_EQ(v.smooth, c.want.smooth) << where;
  }
}

// Whatever the window, the 320x200 picture keeps its 4:3 shape within a few per cent, and without
// the smooth step every row and column is exactly its whole-number scale.
TEST(ViewGeometry, LowResolutionPictureKeepsItsShapeAndEvenRowsInEveryArea) {
  for (int w = 320; w <= 2600; w += 37) {
    for (int h = 240; h <= 2000; h += 29) {
      const View v = fitView(320, 200, w, h);
      ASSERT_LE(v.picture.width, w);
      ASSERT_LE(v.picture.height, h);
      const double shape = double(v.picture.width) / v.picture.height;
      EXPECT_NEAR(shape, 4.0 / 3.0, 4.0 / 3.0 * 0.05) << w << "x" << h;
      if (!v.smooth) {
        EXPECT_EQ(v.picture.width, 320 * v.scaleX) << w << "x" << h;
        EXPECT_EQ(v.picture.height, 200 * v.scaleY) << w << "x" << h;
      } else {
        // The smooth step only shrinks, and by less than one enlarged pixel.
        EXPECT_GE(320 * v.scaleX, v.picture.width) << w << "x" << h;
        EXPECT_GE(200 * v.scaleY, v.picture.height) << w << "x" << h;
        EXPECT_LT(320 * (v.scaleX - 1), v.picture.width) << w << "x" << h;
        EXPECT_LT(200 * (v.scaleY - 1), v.picture.height) << w << "x" << h;
      }
    }
  }
}

TEST(ViewGeometry, AreaPositionsMapToScreenPixelsAndClampAtTheBorders) {
  struct Case {
    int modeW, modeH;
    Rect picture;
    int x, y, wantX, wantY;
  };
  const Rect centred640{180, 260, 640, 480};
  const Rect tall320{0, 0, 1280, 960};  // rows 4.8 window pixels tall
  const Case cases[] = {
      {640, 480, centred640, 180, 260, 0, 0},
      {640, 480, centred640, 819, 739, 639, 479},
      {640, 480, centred640, 230, 320, 50, 60},
      {640, 480, centred640, 179, 259, 0, 0},      // on the border left of and above the picture
      {640, 480, centred640, 0, 0, 0, 0},          // far into the border: floor, then clamp
      {640, 480, centred640, 999, 999, 639, 479},  // right of and below the picture
      {640, 480, {0, 0, 1280, 960}, 3, 5, 1, 2},
      {320, 200, tall320, 4, 4, 1, 0},
      {320, 200, tall320, 3, 5, 0, 1},
      {320, 200, tall320, 1279, 959, 319, 199},
      {320, 200, tall320, 640, 480, 160, 100},
      {640, 480, {0, 0, 0, 0}, 30, 40, 0, 0},  // no picture yet (a window of no size): the top left pixel
  };
  for (const Case& c : cases) {
    const Point p = areaToScreen(c.picture, c.modeW, c.modeH, c.x, c.y);
    EXPECT_EQ(p.x, c.wantX) << "at " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.wantY) << "at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace machine::host
