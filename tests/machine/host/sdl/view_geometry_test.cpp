#include "machine/host/sdl/view_geometry.h"

#include <gtest/gtest.h>

namespace machine::host {
namespace {

TEST(ViewGeometry, DefaultWindowIsTheLargestWholeScaleThatFits) {
  struct Case {
    int modeW, modeH, usableW, usableH, wantW, wantH;
  };
  const Case cases[] = {
      {640, 480, 1920, 1032, 1280, 960},                                    // height decides
      {640, 480, 1280, 1024, 1280, 960}, {640, 480, 1279, 1024, 640, 480},  // one pixel short of scale 2
      {640, 480, 2560, 1400, 1280, 960}, {640, 480, 3840, 2100, 2560, 1920},
      {640, 480, 800, 400, 640, 480},  // never below scale 1
      {640, 350, 1920, 1032, 1280, 700}, {640, 200, 1920, 1032, 1920, 600},
      {320, 200, 1280, 1024, 1280, 960},  // 4:3: scale 4 of 320x240
      {320, 200, 1920, 1032, 1280, 960}, {320, 200, 1000, 700, 640, 480},
      {320, 200, 300, 200, 320, 240},
  };
  for (const Case& c : cases) {
    const Size s = defaultWindowSize(c.modeW, c.modeH, c.usableW, c.usableH);
    EXPECT_EQ(s.width, c.wantW) << c.modeW << "x" << c.modeH << " on " << c.usableW << "x" << c.usableH;
    EXPECT_EQ(s.height, c.wantH) << c.modeW << "x" << c.modeH << " on " << c.usableW << "x" << c.usableH;
  }
}

TEST(ViewGeometry, PictureIsCentredAtAWholeScaleOrShrunkToTheSameShape) {
  struct Case {
    int modeW, modeH, areaW, areaH;
    Rect want;
  };
  const Case cases[] = {
      {640, 480, 1280, 960, {0, 0, 1280, 960}},
      {640, 480, 1000, 1000, {180, 260, 640, 480}},
      {640, 480, 1920, 1080, {320, 60, 1280, 960}},
      {640, 480, 1281, 961, {0, 0, 1280, 960}},  // odd border: the extra pixel goes right and down
      {320, 200, 1920, 1080, {320, 60, 1280, 960}},
      {320, 200, 1280, 960, {0, 0, 1280, 960}},
      {640, 480, 320, 480, {0, 120, 320, 240}},  // too small: the width decides
      {640, 480, 640, 240, {160, 0, 320, 240}},  // too small: the height decides
      {320, 200, 160, 600, {0, 240, 160, 120}},
      {640, 480, 0, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Rect r = fitPicture(c.modeW, c.modeH, c.areaW, c.areaH);
    EXPECT_EQ(r.x, c.want.x) << c.modeW << "x" << c.modeH << " in " << c.areaW << "x" << c.areaH;
    EXPECT_EQ(r.y, c.want.y) << c.modeW << "x" << c.modeH << " in " << c.areaW << "x" << c.areaH;
    EXPECT_EQ(r.width, c.want.width) << c.modeW << "x" << c.modeH << " in " << c.areaW << "x" << c.areaH;
    EXPECT_EQ(r.height, c.want.height) << c.modeW << "x" << c.modeH << " in " << c.areaW << "x" << c.areaH;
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
  };
  for (const Case& c : cases) {
    const Point p = areaToScreen(c.picture, c.modeW, c.modeH, c.x, c.y);
    EXPECT_EQ(p.x, c.wantX) << "at " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.wantY) << "at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace machine::host
