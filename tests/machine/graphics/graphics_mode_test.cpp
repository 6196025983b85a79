// SPDX-License-Identifier: MIT
// Entering and leaving the graphics modes, the palettes, the reset drawing state and the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "machine/graphics/graphics.h"
#include "tests/machine/graphics/graphics_fixture.h"

namespace {

using namespace bgi;
using graphics_test::GraphicsTest;

using ModeTest = GraphicsTest;

TEST_F(ModeTest, VgaModesSetSizeBiosModeAndFrameRate) {
  struct Case {
    int mode, maxx, maxy, biosMode, frameRate;
  };
  // The expected sizes are the highest coordinates, not counts, so the checks on page size and
  // display height add one to maxy.
  const Case cases[] = {
      {VGALO, 639, 199, 0x0E, 70},
      {VGAMED, 639, 349, 0x10, 70},
      {VGAHI, 639, 479, 0x12, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    enterVga(c.mode);
    EXPECT_EQ(getmaxx(), c.maxx);
    EXPECT_EQ(getmaxy(), c.maxy);
    EXPECT_EQ(getmaxcolor(), 15);
    dos::VideoMemory& vm = video();
    EXPECT_EQ(vm.biosMode(), c.biosMode);
    EXPECT_EQ(vm.frameRate(), c.frameRate);
    EXPECT_EQ(vm.bitsPerPixel(), 4);
    // A page takes one byte per pixel even though the mode reports 4 bits per pixel: VGAHI needs
    // 640 * 480 = 307200 bytes.
    EXPECT_EQ(vm.pageSize(), size_t(640) * (c.maxy + 1));
    EXPECT_NE(vm.page(1), nullptr);
    EXPECT_TRUE(host().displayOpen());
    EXPECT_EQ(host().displayHeight(), c.maxy + 1);
    // Closing here makes each case enter its mode from text mode and not from the graphics mode
    // before it.
    closegraph();
  }
}

TEST_F(ModeTest, UserDriverGivesThe256ColourMode) {
  // While no driver detects itself, DETECT gives VGA's best mode whatever mode was asked for.
  int detected = DETECT, asked = VGALO;
  // This part has to come before the install below, because an installed detect routine would then
  // be the one to choose the driver. VGALO is asked for, and a last row of 479 shows that VGAHI
  // was chosen.
  initgraph(&detected, &asked, "");
  ASSERT_EQ(graphresult(), grOk);
  EXPECT_EQ(getmaxy(), 479);
  closegraph();

  // The detect routine must be a plain function pointer, so its lambda cannot capture a local; a
  // static is reachable without capture. It is reset separately because a static keeps its value
  // if the test runs again in the same process.
  static int calls;
  calls = 0;
  int (*detect)() = [] {
    ++calls;
    return 0;
  };
  int driver = installuserdriver("VGA256", detect);
  EXPECT_GE(driver, 0);
  EXPECT_EQ(installuserdriver("VGA256", detect), driver) << "installing twice gives the same number";
  const int other = installuserdriver("OTHER", nullptr);
  EXPECT_GT(other, driver) << "another driver gets a number of its own";
  EXPECT_EQ(installuserdriver("OTHER", nullptr), other);
  // Registering the driver's code returns the number its name received from installuserdriver, so
  // the two calls may be combined to find or confirm a driver.
  EXPECT_EQ(registerbgidriver(&VGA256_driver), driver);
  EXPECT_EQ(registerbgidriver(&EGAVGA_driver), VGA) << "the linked-in VGA driver keeps its own number";
  int mode = 0;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), grOk);
  EXPECT_EQ(getmaxx(), 319);
  EXPECT_EQ(getmaxy(), 199);
  EXPECT_EQ(getmaxcolor(), 255);
  EXPECT_EQ(video().biosMode(), 0x13);
  EXPECT_EQ(video().frameRate(), 70);
  closegraph();

  // With DETECT the installed driver's detect routine chooses it and its mode.
  driver = DETECT;
  // The 5 is a marker that initgraph must overwrite with the 0 returned by the detect routine.
  mode = 5;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), grOk);
  EXPECT_EQ(getmaxx(), 319);
  EXPECT_EQ(driver, registerbgidriver(&VGA256_driver)) << "the driver chosen is handed back";
  EXPECT_EQ(mode, 0);
  // One call in total: naming the driver explicitly in the earlier initgraph did not consult the
  // detect routine, only DETECT did.
  EXPECT_EQ(calls, 1);
}

TEST_F(ModeTest, InvalidDriverOrModeFailsAndLeavesTextMode) {
  struct Case {
    int driver, mode, error;
  };
  const Case cases[] = {
      {VGA, 3, grInvalidMode}, {VGA, -1, grInvalidMode}, {CGA, 0, grInvalidDriver}, {42, 0, grInvalidDriver}};
  for (const Case& c : cases) {
    int driver = c.driver, mode = c.mode;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), c.error);
    // On failure initgraph also writes the error code into the caller's driver variable, so a
    // variable that is to be used again must be set afresh.
    EXPECT_EQ(driver, c.error);
    EXPECT_EQ(graphresult(), grOk) << "graphresult resets the error";
    EXPECT_FALSE(video().graphicsMode());
  }
  int vga256 = installuserdriver("VGA256", nullptr), mode = 1;
  initgraph(&vga256, &mode, "");
  EXPECT_EQ(graphresult(), grInvalidMode);

  // A failure nobody asked graphresult about is not reported after a later initgraph that worked.
  int driver = 42;
  mode = 0;
  // The error from driver 42 is deliberately left unread. enterVga asserts that graphresult is
  // grOk, so it would fail if the old error survived a successful start.
  initgraph(&driver, &mode, "");
  enterVga();

  // Each error has a number of its own, so that a caller can tell them apart.
  const std::set<int> codes = {
      grOk,        grNoInitGraph, grNotDetected,    grFileNotFound,  grInvalidDriver, grNoLoadMem,
      grNoScanMem, grNoFloodMem,  grFontNotFound,   grNoFontMem,     grInvalidMode,   grError,
      grIOerror,   grInvalidFont, grInvalidFontNum, grInvalidVersion};
  // A set drops duplicates, so the size equals the number of names listed only if no two share a
  // value.
  EXPECT_EQ(codes.size(), 16u);
}

TEST_F(ModeTest, ClosegraphReturnsToTextModeAndDrawingThenDoesNothing) {
  enterVga();
  uint64_t before = video().generation();
  closegraph();
  dos::VideoMemory& vm = video();
  EXPECT_FALSE(vm.graphicsMode());
  EXPECT_EQ(vm.biosMode(), 3);
  EXPECT_GT(vm.generation(), before);
  EXPECT_FALSE(host().displayOpen());
  // The fields start as 1 so that a zero read back must have been written by getviewsettings.
  viewporttype v{1, 1, 1, 1, 1};
  getviewsettings(&v);
  EXPECT_EQ(v.right, 0);
  // None of these may touch memory: there are no pages.
  int box[] = {0, 0, 10, 0, 10, 10, 0, 10};
  putpixel(1, 1, 15);
  line(0, 0, 100, 100);
  rectangle(0, 0, 10, 10);
  bar(0, 0, 10, 10);
  fillellipse(5, 5, 3, 3);
  fillpoly(4, box);
  floodfill(1, 1, 15);
  cleardevice();
  EXPECT_EQ(getpixel(1, 1), 0u);
  // With no graphics mode an image needs no bytes. A caller that allocates by this size has to
  // expect 0.
  EXPECT_EQ(imagesize(0, 0, 7, 7), 0u);
  unsigned char buffer[64] = {};
  getimage(0, 0, 3, 3, buffer);
  EXPECT_EQ(buffer[0], 0);
  // Reading graphresult clears the error, so one reading is kept for both checks. The error has
  // outlasted all the refused calls above.
  const int result = graphresult();
  EXPECT_EQ(result, grNoInitGraph);
  EXPECT_NE(result, grOk) << "a caller checking for grOk must see the failure";
}

// What a program sees before its first initgraph, and of the small font before it registers it: in
// a process of its own (the death test's), so no earlier test has set the library up.
TEST_F(ModeTest, AFreshLibraryHasNoGraphicsAndNoSmallFontUntilAsked) {
  // The threadsafe style starts the test program afresh for the child, which then runs only this
  // test. A merely forked child would inherit drivers and state set up by earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child collects its complaints in a string because failed expectations there would not be
  // reported by the parent. Success needs both exit code 0 and an empty error stream; otherwise
  // the text says which step went wrong.
  EXPECT_EXIT(
      {
        std::string wrong;
        setviewport(0, 0, 10, 10, 1);
        if (graphresult() != grNoInitGraph) wrong += " setviewport before initgraph did not fail;";
        if (getmaxx() != 0 || getmaxy() != 0) wrong += " the screen before initgraph is not 0 by 0;";
        viewporttype v;
        v.left = v.top = v.right = v.bottom = 9;
        getviewsettings(&v);
        if (v.left != 0 || v.top != 0 || v.right != 0 || v.bottom != 0)
          wrong += " the viewport before initgraph is not empty, as after closegraph;";
        enterVga();
        settextstyle(SMALL_FONT, HORIZ_DIR, 4);
        if (graphresult() != grFontNotFound) wrong += " the unregistered small font was not refused;";
        textsettingstype t;
        gettextsettings(&t);
        if (t.font != DEFAULT_FONT) wrong += " the unregistered small font was chosen;";
        std::fputs(wrong.c_str(), stderr);
        std::exit(wrong.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST_F(ModeTest, InitgraphResetsTheDrawingState) {
  enterVga();
  // Each setting is moved away from its default first, since a value that already matched would
  // prove nothing about the reset.
  setviewport(10, 10, 20, 20, 0);
  setcolor(3);
  setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
  setwritemode(XOR_PUT);
  setfillstyle(HATCH_FILL, 2);
  arc(100, 100, 0, 90, 30);
  moveto(5, 6);
  closegraph();
  enterVga();
  viewporttype v;
  getviewsettings(&v);
  EXPECT_EQ(v.left, 0);
  EXPECT_EQ(v.top, 0);
  EXPECT_EQ(v.right, 639);
  EXPECT_EQ(v.bottom, 479);
  EXPECT_EQ(v.clip, 1);
  EXPECT_EQ(getcolor(), 15);
  EXPECT_EQ(getbkcolor(), 0);
  linesettingstype l;
  getlinesettings(&l);
  EXPECT_EQ(l.linestyle, SOLID_LINE);
  EXPECT_EQ(l.thickness, NORM_WIDTH);
  fillsettingstype f;
  getfillsettings(&f);
  EXPECT_EQ(f.pattern, SOLID_FILL);
  EXPECT_EQ(f.color, 15);
  EXPECT_EQ(getx(), 0);
  EXPECT_EQ(gety(), 0);
  arccoordstype a{1, 1, 1, 1, 1, 1};
  getarccoords(&a);
  EXPECT_EQ(a.x + a.y + a.xstart + a.ystart + a.xend + a.yend, 0) << "the last arc is forgotten";
  // Copy mode: a line drawn twice stays.
  line(0, 0, 5, 0);
  // XOR_PUT was set before the restart. If it were still active, the second line would cancel the
  // first (15 xor 15 is 0) and the pixel would be blank.
  line(0, 0, 5, 0);
  EXPECT_EQ(at(3, 0), 15);
}

TEST_F(ModeTest, DefaultPalettes) {
  // Packs a palette entry as 0xRRGGBB so that one integer comparison covers all three channels:
  // red AA, green 55 and blue 00 become 0xAA5500.
  auto rgb = [](int n) {
    dos::Rgb c = video().palette()[n];
    return (c.r << 16) | (c.g << 8) | c.b;
  };
  enterVga();
  // The sixteen colours, in the order of their names.
  const int ega[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  EXPECT_EQ(rgb(BROWN), ega[6]);
  EXPECT_EQ(rgb(WHITE), ega[15]);
  int sixteen[16];
  for (int i = 0; i < 16; ++i) {
    // These are kept past closegraph because the 256-colour palette must begin with the same
    // sixteen entries.
    sixteen[i] = rgb(i);
    EXPECT_EQ(sixteen[i], ega[i]) << i;
  }
  closegraph();

  enterVga256();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rgb(i), sixteen[i]) << i;
  // A grey ramp from black to white, in the BIOS's uneven steps.
  const int grey[16] = {0x00, 0x14, 0x20, 0x2C, 0x38, 0x45, 0x51, 0x61,
                        0x71, 0x82, 0x92, 0xA2, 0xB6, 0xCB, 0xE3, 0xFF};
  // Multiplying by 0x010101 copies the level into all three channels, so 0x14 becomes 0x141414.
  // The ramp occupies entries 16 to 31.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rgb(16 + i), grey[i] * 0x010101) << 16 + i;
  // Nine wheels of 24 hues, by brightness and then by saturation; each begins at blue and turns
  // towards magenta, its red rising through the wheel's levels.
  const struct {
    int first, rgb[4];
  } wheels[] = {
      {32, {0x0000FF, 0x4100FF, 0x7D00FF, 0xBE00FF}},  {56, {0x7D7DFF, 0x9E7DFF, 0xBE7DFF, 0xDF7DFF}},
      {80, {0xB6B6FF, 0xC7B6FF, 0xDBB6FF, 0xEBB6FF}},  {104, {0x000071, 0x1C0071, 0x380071, 0x550071}},
      {128, {0x383871, 0x453871, 0x553871, 0x613871}}, {152, {0x515171, 0x595171, 0x615171, 0x695171}},
      {176, {0x000041, 0x100041, 0x200041, 0x300041}}, {200, {0x202041, 0x282041, 0x302041, 0x382041}},
      {224, {0x2C2C41, 0x302C41, 0x342C41, 0x3C2C41}},
  };
  // Only the first four hues of each wheel are compared. The wheels start 24 entries apart, from
  // 32 to 224, so the last one ends at 247.
  for (const auto& wheel : wheels)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rgb(wheel.first + k), wheel.rgb[k]) << wheel.first + k;
  struct Named {
    int n, rgb;
  };
  // In a wheel each fourth entry is a pure corner hue: from 32, magenta is at +4, red at +8,
  // yellow at +12, green at +16 and cyan at +20. Light yellow at 68 is the same +12 in the wheel
  // that starts at 56.
  const Named named[] = {
      {36, 0xFF00FF},  // strong magenta
      {37, 0xFF00BE},  // on from magenta towards red
      {40, 0xFF0000},  // strong red
      {44, 0xFFFF00},  // strong yellow
      {48, 0x00FF00},  // strong green
      {52, 0x00FFFF},  // strong cyan
      {53, 0x00BEFF},  // on from cyan back towards blue
      {68, 0xFFFF7D},  // light yellow
      {248, 0x000000}, {255, 0x000000},
  };
  for (const Named& c : named) EXPECT_EQ(rgb(c.n), c.rgb) << c.n;
}

TEST_F(ModeTest, DrawingOnAHiddenPageLeavesTheShownPageAlone) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    if (full)
      enterVga256();
    else
      enterVga();
    // Only the page drawn on changes here. The page shown stays 0 until setvisualpage is called.
    setactivepage(1);
    setfillstyle(SOLID_FILL, 14);
    bar(10, 10, 108, 23);
    setcolor(9);
    line(0, 0, 50, 50);
    // The point (30,12) is inside the bar but off the diagonal line, so it must have the bar's
    // colour 14 and not 9.
    EXPECT_EQ(getpixel(30, 12), 14u) << "getpixel reads the active page";
    EXPECT_EQ(at(30, 12, 1), 14);
    EXPECT_EQ(video().visualPage, 0);
    const auto& shown = pageBytes(0);
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](uint8_t v) { return v == 0; }));
    setvisualpage(1);
    EXPECT_EQ(video().visualPage, 1);
    // The shown page is indexed as y * width + x, which is 12 * 320 + 30 = 3870 in the 256-colour
    // mode and 7710 in VGAHI.
    EXPECT_EQ(video().visible()[12 * width() + 30], 14);
    setactivepage(0);
    // Page 1 is still the one on show, so reading 0 proves that getpixel follows the active page
    // and not the visible one.
    EXPECT_EQ(getpixel(30, 12), 0u);
    closegraph();
  }
}

TEST_F(ModeTest, ViewportSettingsAndInvalidViewports) {
  enterVga();
  viewporttype v;
  // The whole page, single pixels at its corners, and last an inner rectangle.
  const int good[][4] = {
      {0, 0, 639, 479}, {0, 0, 0, 0}, {639, 479, 639, 479}, {7, 9, 7, 30}, {100, 50, 619, 459}};
  for (const auto& g : good) {
    setviewport(g[0], g[1], g[2], g[3], 1);
    EXPECT_EQ(graphresult(), grOk) << g[0] << "," << g[1] << "-" << g[2] << "," << g[3];
    getviewsettings(&v);
    EXPECT_EQ(v.left, g[0]);
    EXPECT_EQ(v.top, g[1]);
    EXPECT_EQ(v.right, g[2]);
    EXPECT_EQ(v.bottom, g[3]);
    EXPECT_EQ(v.clip, 1);
  }
  // Each rectangle breaks one rule: a negative left, a right or bottom one past the last pixel, or
  // a pair of edges in the wrong order. Unlike bar, setviewport does not swap reversed corners.
  const int bad[][4] = {{-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 480}, {20, 0, 10, 10}, {0, 20, 10, 10}};
  for (const auto& b : bad) {
    setviewport(b[0], b[1], b[2], b[3], 1);
    EXPECT_EQ(graphresult(), grError);
    getviewsettings(&v);
    // The 100 comes from the last accepted rectangle above, so that list must keep ending with one
    // whose left edge differs from the refused ones.
    EXPECT_EQ(v.left, 100) << "a refused viewport changes nothing";
  }
}

TEST_F(ModeTest, DrawingCallsBumpTheGenerationOnce) {
  enterVga();
  dos::VideoMemory& vm = video();
  uint64_t g = vm.generation();
  // The bar touches all 307200 pixels yet counts as one change, because the generation advances
  // per drawing call and not per pixel.
  bar(0, 0, 639, 479);
  EXPECT_EQ(vm.generation(), g + 1);
  putpixel(1, 1, 2);
  EXPECT_EQ(vm.generation(), g + 2);
  setbkcolor(BLUE);
  EXPECT_EQ(vm.generation(), g + 3);
  EXPECT_EQ(vm.palette()[0].b, 0xAA) << "the background colour is palette entry 0";
  EXPECT_EQ(getbkcolor(), BLUE);
  unsigned char buffer[64];
  getimage(0, 0, 3, 3, buffer);
  getpixel(0, 0);
  EXPECT_EQ(vm.generation(), g + 3) << "reading changes nothing";
}

}  // namespace
