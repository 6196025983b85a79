// SPDX-License-Identifier: MIT
#include "uikit/controls/graphic_object.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/uikit/controls/control_fixture.h"

namespace uikit {
namespace {

using testing::ControlFixture;

// Checks how a GraphicObject turns given positions into stored ones and which virtual methods its
// own operations call. The viewport in force at construction is remembered by the object, so tests
// set one, construct, and then switch to the full screen before positioning.
class GraphicObjectTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    startHigh();
  }
};

// Records which virtual slots the base's own operations go through.
class Recorder : public GraphicObject {
 public:
  // Records the call and passes it on, so positions still change; hide() only records.
  void setPosition(int16_t px, int16_t py) override {
    calls += "setPosition ";
    GraphicObject::setPosition(px, py);
  }
  void hide() override { calls += "hide "; }
  std::string calls;
};

TEST_F(GraphicObjectTest, PositionsCountFromTheViewportInForceAtConstruction) {
  struct Case {
    int left, top;
    int16_t x, y;
  };
  const Case cases[] = {{0, 0, 10, 20}, {100, 50, 110, 70}};
  for (const Case& c : cases) {
    bgi::setviewport(c.left, c.top, 300, 200, 1);
    GraphicObject object;
    bgi::setviewport(0, 0, 639, 479, 1);
    object.setPosition(10, 20);
    EXPECT_EQ(object.x, c.x);
    EXPECT_EQ(object.y, c.y);
    // The viewport origin counts twice here: with left = 100, setPosition(10, 20) stores x = 110
    // and screenX() gives 210.
    EXPECT_EQ(object.screenX(), c.x + c.left);
    EXPECT_EQ(object.screenY(), c.y + c.top);
    object.restoreViewport();
    bgi::viewporttype v;
    bgi::getviewsettings(&v);
    EXPECT_EQ(v.left, c.left);
    EXPECT_EQ(v.top, c.top);
    EXPECT_EQ(v.right, 300);
    EXPECT_EQ(v.bottom, 200);
  }
}

TEST_F(GraphicObjectTest, MoveToAndPlaceGoThroughTheVirtualSlotsAndDrawNothing) {
  bgi::setviewport(100, 50, 300, 200, 1);
  Recorder object;
  bgi::setviewport(0, 0, 639, 479, 1);
  object.setColour(9);
  const auto before = page();
  object.moveTo(1, 2);
  // The order matters: the object is hidden while it still has its old position.
  EXPECT_EQ(object.calls, "hide setPosition ");
  EXPECT_EQ(object.x, 101);
  EXPECT_EQ(object.y, 52);
  EXPECT_EQ(page(), before);
  EXPECT_EQ(object.getColour(), 9);
  object.calls.clear();
  object.place(3, 4, 12);
  // Unlike moveTo(), place() does not call hide(), and it replaces the colour: 9 becomes 12.
  EXPECT_EQ(object.calls, "setPosition ");
  EXPECT_EQ(object.x, 103);
  EXPECT_EQ(object.getColour(), 12);
}

TEST_F(GraphicObjectTest, ShowPlotsOnePixelAndHideKeepsTheColour) {
  GraphicObject object;
  object.place(30, 40, 14);
  object.show();
  EXPECT_EQ(pixel(30, 40), 14u);
  EXPECT_EQ(pixel(31, 40), 0u);
  object.hide();
  EXPECT_EQ(object.getColour(), 14);
  // The base hide() leaves the plotted pixel on the screen.
  EXPECT_EQ(pixel(30, 40), 14u);
}

}  // namespace
}  // namespace uikit
