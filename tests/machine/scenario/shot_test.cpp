// SPDX-License-Identifier: MIT
// A shot: what the user sees, cursor and all, as an RGB PNG.
#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "machine/host/scripted/scripted_host.h"
#include "machine/scenario/checks.h"
#include "tests/machine/host/fake_machine.h"

namespace machine::scenario {
namespace {

using machine::host::ScriptedHost;
using machine::host::testing::FakeMachine;

TEST(Shot, ShowsThePageThroughItsPaletteWithTheCursor) {
  ScriptedHost host;
  FakeMachine machine(host, 8, 4);
  host.attach(&machine);
  for (size_t i = 0; i < machine.pixels.size(); ++i) machine.pixels[i] = uint8_t(i);
  machine.palette[5] = {10, 20, 30};
  machine::host::CursorImage& cursor = machine.shown().cursor;
  cursor.visible = true;
  cursor.x = 7;
  cursor.y = 3;  // the bottom right pixel, white: screen mask 0, cursor mask 1
  cursor.cursorMask[0] = 0x8000;
  machine.palette[15] = {255, 255, 255};

  const std::vector<uint8_t> bytes = framePng(host.frame());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  image.format = PNG_FORMAT_RGB;
  ASSERT_EQ(image.width, 8u);
  ASSERT_EQ(image.height, 4u);
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(rgb[5 * 3], 10);
  EXPECT_EQ(rgb[5 * 3 + 1], 20);
  EXPECT_EQ(rgb[5 * 3 + 2], 30);
  EXPECT_EQ(rgb[1 * 3], 1);  // colour 1 of the grey palette
  EXPECT_EQ(rgb[31 * 3], 255);

  machine.shown().width = 0;  // text mode: nothing to show
  EXPECT_TRUE(framePng(host.frame()).empty());
}

}  // namespace
}  // namespace machine::scenario
