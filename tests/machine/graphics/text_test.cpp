// SPDX-License-Identifier: MIT
// Text output of the graphics library: measures, placement, clipping, colour and direction, for the
// 8x8 font and the small stroked font.
#include <gtest/gtest.h>

#include <string>

#include "machine/graphics/font_default.h"
#include "machine/graphics/graphics.h"
#include "machine/graphics/text_settings.h"
#include "tests/support/scripted_machine.h"

namespace {

using namespace bgi;

struct Box {
  int left, top, right, bottom;  // inclusive; left > right when nothing is set
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

constexpr Box kEmpty = {1 << 20, 1 << 20, -1, -1};

class TextTest : public test_support::ScriptedMachineTest {
 protected:
  void SetUp() override {
    ScriptedMachineTest::SetUp();
    ASSERT_EQ(registerbgifont(&small_font), SMALL_FONT);
    enter640();
  }
  void TearDown() override {
    closegraph();
    ScriptedMachineTest::TearDown();
  }

  void enter640() {
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    setcolor(WHITE);
  }
  void enter320() {
    closegraph();
    int driver = installuserdriver("VGA256", nullptr), mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
  }

  static const uint8_t* page(int n = 0) { return video().page(n); }

  // Bounding box of the non-zero pixels of a page region (the whole page by default).
  static Box drawn(int n = 0, Box area = {0, 0, 1 << 20, 1 << 20}) {
    Box b = kEmpty;
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, height() - 1); ++y)
      for (int x = std::max(area.left, 0); x <= std::min(area.right, width() - 1); ++x)
        if (page(n)[y * width() + x]) {
          b.left = std::min(b.left, x), b.top = std::min(b.top, y);
          b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
  static std::string region(int left, int top, int w, int h) {
    std::string s;
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) s += page()[y * width() + x] ? '#' : '.';
    return s;
  }
};

TEST_F(TextTest, MeasuresFollowFontAndSize) {
  struct Case {
    int font, size;
    const char* text;
    int width, height;
  } cases[] = {
      {DEFAULT_FONT, 1, "x", 8, 8},    {DEFAULT_FONT, 1, "  OK  ", 48, 8}, {DEFAULT_FONT, 1, "", 0, 8},
      {DEFAULT_FONT, 2, "ab", 32, 16}, {DEFAULT_FONT, 3, "\x01", 24, 24},  {SMALL_FONT, 2, "255", 12, 9},
      {SMALL_FONT, 2, "255 ", 14, 9},  {SMALL_FONT, 4, "255", 24, 18},     {SMALL_FONT, 10, "255", 60, 45},
      {SMALL_FONT, 2, "iW", 8, 9},
  };
  for (const Case& c : cases) {
    settextstyle(c.font, HORIZ_DIR, c.size);
    EXPECT_EQ(textwidth(c.text), c.width) << c.font << " size " << c.size << " '" << c.text << "'";
    EXPECT_EQ(textheight(c.text), c.height) << c.font << " size " << c.size << " '" << c.text << "'";
  }
  // Bigger sizes of the stroked font grow.
  int last = 0;
  for (int size = 2; size <= 10; ++size) {
    settextstyle(SMALL_FONT, HORIZ_DIR, size);
    EXPECT_GT(textwidth("Hello"), last) << size;
    last = textwidth("Hello");
  }
}

// Exact pixels drawn for each justification: the point is the top-left of the text's cell for
// LEFT/TOP, the centre for CENTER (left = x - width / 2), the last column or row for RIGHT/BOTTOM.
TEST_F(TextTest, JustificationPlacesTheCell) {
  struct Case {
    const char* name;
    int font, size, horiz, vert, x, y;
    const char* text;
    Box expected;
  } cases[] = {
      // 'H' covers columns 0-5 and rows 0-6 of its cell.
      {"left top", DEFAULT_FONT, 1, LEFT_TEXT, TOP_TEXT, 100, 50, "HH", {100, 50, 113, 56}},
      // A 58x20 button at (200, 100) centres its label at (229, 110): cell (205, 106)-(252, 113).
      {"button label", DEFAULT_FONT, 1, CENTER_TEXT, CENTER_TEXT, 229, 110, "  OK  ", {221, 106, 235, 112}},
      // A text field writes at its centre line: cell rows y-4 .. y+3.
      {"text field", DEFAULT_FONT, 1, LEFT_TEXT, CENTER_TEXT, 300, 200, "Hb", {300, 196, 314, 202}},
      {"right bottom", DEFAULT_FONT, 1, RIGHT_TEXT, BOTTOM_TEXT, 100, 50, "H", {93, 43, 98, 49}},
      {"scaled", DEFAULT_FONT, 2, LEFT_TEXT, TOP_TEXT, 10, 10, "H", {10, 10, 21, 23}},
      // The colour read-out: "255 " at (257, 2) stays inside the box (256, 0)-(270, 10).
      {"read-out", SMALL_FONT, 2, LEFT_TEXT, TOP_TEXT, 257, 2, "255 ", {257, 2, 267, 8}},
      {"small centred", SMALL_FONT, 2, CENTER_TEXT, CENTER_TEXT, 100, 100, "HI", {96, 96, 102, 102}},
  };
  for (const Case& c : cases) {
    cleardevice();
    settextstyle(c.font, HORIZ_DIR, c.size);
    settextjustify(c.horiz, c.vert);
    outtextxy(c.x, c.y, c.text);
    EXPECT_EQ(drawn(), c.expected) << c.name;
  }
}

TEST_F(TextTest, ViewportOffsetsAndClips) {
  setviewport(100, 100, 200, 150, 1);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  // Starts above and left of the viewport: only the part inside it may appear.
  outtextxy(-4, -4, "WWWWWWWWWWWWWWWWWWWW");
  const Box b = drawn();
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.top, 100);
  EXPECT_EQ(b.right, 200);
  EXPECT_LE(b.bottom, 150);

  cleardevice();
  setviewport(100, 100, 200, 150, 0);
  outtextxy(-4, 0, "H");
  EXPECT_EQ(drawn(), (Box{96, 100, 101, 106})) << "without clipping the text leaves the viewport";
}

// Size-1 text of the 8x8 font over a patterned page: each set pixel of each glyph takes the colour,
// every other pixel keeps its own, and nothing changes outside the clip. Runs of several lengths in
// both modes, wholly inside the clip (up to the page's edges) and cut by it.
TEST_F(TextTest, GlyphPixelsTakeTheColourAndTheRestKeepsItsOwn) {
  struct Case {
    bool full;  // 320x200 in 256 colours
    int x, y, length;
    Box viewport;  // clipping on; the text is placed relative to it
  } cases[] = {
      {false, 3, 5, 1, {0, 0, 639, 479}},
      {false, 0, 0, 8, {0, 0, 639, 479}},
      {false, 17, 9, 9, {0, 0, 639, 479}},
      {false, 640 - 8 * 17, 472, 17, {0, 0, 639, 479}},  // against the right and bottom edges
      {true, 0, 3, 40, {0, 0, 319, 199}},                // a whole row of the screen
      {true, 1, 192, 23, {0, 0, 319, 199}},
      {false, 0, 0, 12, {100, 100, 100 + 8 * 12 - 1, 107}},  // fills the viewport exactly
      {false, -3, -2, 12, {100, 100, 150, 104}},             // cut on every side
      {false, -3, 4, 12, {100, 100, 150, 120}},              // cut at both ends, whole cells between
      {true, 2, 1, 10, {50, 20, 80, 25}},
  };
  for (const Case& c : cases) {
    if (c.full) enter320();
    const uint8_t colour = c.full ? 200 : 14;
    uint8_t* pixels = video().page(0);
    const auto background = [](int x, int y) { return uint8_t((x * 3 + y * 5) % 13 + 1); };
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) pixels[y * width() + x] = background(x, y);
    std::string text;
    for (int i = 0; i < c.length; ++i) text += i == 4 ? '\x01' : char(0x21 + (i * 7) % 94);
    setviewport(c.viewport.left, c.viewport.top, c.viewport.right, c.viewport.bottom, 1);
    setcolor(colour);
    outtextxy(c.x, c.y, text.c_str());
    const int left = c.viewport.left + c.x, top = c.viewport.top + c.y;
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        const int u = x - left, v = y - top;
        const bool inClip =
            x >= c.viewport.left && x <= c.viewport.right && y >= c.viewport.top && y <= c.viewport.bottom;
        bool set = false;
        if (inClip && u >= 0 && u < 8 * c.length && v >= 0 && v < 8) {
          const uint8_t* glyph = detail::defaultGlyph(static_cast<unsigned char>(text[size_t(u / 8)]));
          set = glyph[v] & (0x80 >> (u % 8));
        }
        ASSERT_EQ(pixels[y * width() + x], set ? colour : background(x, y))
            << "text at " << c.x << "," << c.y << " length " << c.length << ", pixel " << x << "," << y;
      }
    }
    if (c.full) {
      closegraph();
      enter640();
    }
  }
}

// A viewport that cuts through the text shows exactly the part of the unclipped text inside it, in
// both fonts and directions, whichever side cuts and wherever across the text it does.
TEST_F(TextTest, ClippedTextIsTheUnclippedTextCutToTheViewport) {
  const char* text = "Wj7|";
  const int x = 200, y = 200;
  for (int font : {DEFAULT_FONT, SMALL_FONT}) {
    for (int direction : {HORIZ_DIR, VERT_DIR}) {
      for (int size : {1, 2, 3}) {
        settextstyle(font, direction, size);
        settextjustify(LEFT_TEXT, TOP_TEXT);
        const int along = textwidth(text), across = textheight(text);
        const int w = direction == HORIZ_DIR ? along : across, h = direction == HORIZ_DIR ? across : along;
        setviewport(0, 0, getmaxx(), getmaxy(), 1);
        cleardevice();
        outtextxy(x, y, text);
        const std::string whole = region(x - 1, y - 1, w + 2, h + 2);
        ASSERT_NE(whole.find('#'), std::string::npos);
        for (int side = 0; side < 4; ++side) {
          for (int cut = -1; cut <= (side % 2 ? h : w); ++cut) {
            Box view = {0, 0, getmaxx(), getmaxy()};
            if (side == 0) view.left = x + cut;
            if (side == 1) view.top = y + cut;
            if (side == 2) view.right = x + cut;
            if (side == 3) view.bottom = y + cut;
            setviewport(0, 0, getmaxx(), getmaxy(), 1);
            cleardevice();
            setviewport(view.left, view.top, view.right, view.bottom, 1);
            outtextxy(x - view.left, y - view.top, text);
            std::string expected = whole;
            for (int v = 0; v < h + 2; ++v)
              for (int u = 0; u < w + 2; ++u) {
                const int px = x - 1 + u, py = y - 1 + v;
                if (px < view.left || px > view.right || py < view.top || py > view.bottom)
                  expected[size_t(v * (w + 2) + u)] = '.';
              }
            ASSERT_EQ(region(x - 1, y - 1, w + 2, h + 2), expected)
                << "font " << font << " direction " << direction << " size " << size << " side " << side
                << " cut " << cut;
          }
        }
      }
    }
  }
}

TEST_F(TextTest, NeverDrawsOffThePage) {
  setviewport(0, 0, getmaxx(), getmaxy(), 0);
  for (int font : {DEFAULT_FONT, SMALL_FONT}) {
    cleardevice();
    settextstyle(font, HORIZ_DIR, 2);
    outtextxy(getmaxx() - 5, getmaxy() - 5, "HHHH");
    outtextxy(-10, -10, "HHHH");
    // Pixels past the right edge must not wrap onto the next row's start.
    EXPECT_EQ(drawn(0, {0, 10, 20, getmaxy()}), kEmpty) << font;
    EXPECT_NE(drawn(0, {getmaxx() - 5, getmaxy() - 5, getmaxx(), getmaxy()}), kEmpty) << font;
  }
}

TEST_F(TextTest, DrawsSolidInTheColourOnTheActivePage) {
  enter320();
  setcolor(68);
  setwritemode(XOR_PUT);
  setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
  setactivepage(1);
  for (int font : {DEFAULT_FONT, SMALL_FONT}) {
    settextstyle(font, HORIZ_DIR, 3);
    outtextxy(10, 10, "MW8");
    outtextxy(10, 10, "MW8");  // XOR would erase the second time
  }
  EXPECT_EQ(drawn(0), kEmpty);
  int set = 0;
  for (int i = 0; i < width() * height(); ++i) {
    if (page(1)[i] == 0) continue;
    ++set;
    ASSERT_EQ(page(1)[i], 68) << "pixel " << i;
  }
  EXPECT_GT(set, 100);

  // A dotted style would leave gaps in the long strokes: the stroked 'L' at size 3 is unbroken.
  cleardevice();
  setactivepage(0);
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  outtextxy(0, 0, "L");
  EXPECT_EQ(region(0, 0, 1, 13), std::string(13, '#'));

  // A lone point grows with the size as the strokes do: the full stop at size 4 is two by two.
  cleardevice();
  outtextxy(0, 0, ".");
  EXPECT_EQ(drawn(), (Box{0, 12, 1, 13}));
}

// Letters of the small font stand one blank column apart: each glyph's strokes end just before the
// last column of its advance.
TEST_F(TextTest, SmallFontLettersAreEvenlySpaced) {
  settextstyle(SMALL_FONT, HORIZ_DIR, 2);
  for (int code = '!'; code <= '~'; ++code) {
    const char text[2] = {char(code), 0};
    cleardevice();
    outtextxy(50, 50, text);
    const Box b = drawn();
    EXPECT_EQ(b.left, 50) << "'" << text << "'";
    EXPECT_EQ(b.right, 50 + textwidth(text) - 2) << "'" << text << "'";
  }
}

TEST_F(TextTest, UnprintableCodesDrawAPlaceholder) {
  for (int font : {DEFAULT_FONT, SMALL_FONT}) {
    settextstyle(font, HORIZ_DIR, 2);
    for (const char* code : {"\x01", "\x7f", "\xc8"}) {
      cleardevice();
      outtextxy(50, 50, code);
      const Box b = drawn();
      EXPECT_NE(b, kEmpty) << font << " code " << int(static_cast<unsigned char>(code[0]));
      EXPECT_GE(b.left, 50);
      EXPECT_LT(b.right, 50 + textwidth(code));
      EXPECT_LT(b.bottom, 50 + textheight(code));
    }
    cleardevice();
    outtextxy(50, 50, "   ");
    EXPECT_EQ(drawn(), kEmpty) << "spaces draw nothing";
    // Every printable character from '!' to '~' has a glyph of its own.
    cleardevice();
    outtextxy(50, 50, "\x7f");
    const std::string placeholder = region(50, 50, textwidth("~"), textheight("~"));
    for (char code = '!'; code <= '~'; ++code) {
      cleardevice();
      const char text[] = {code, '\0'};
      outtextxy(50, 50, text);
      EXPECT_NE(region(50, 50, textwidth("~"), textheight("~")), placeholder) << font << " " << code;
    }
  }
}

// Vertical text is the horizontal text turned a quarter counter-clockwise: it reads bottom to top.
TEST_F(TextTest, VerticalTextTurnsCounterClockwise) {
  for (int font : {DEFAULT_FONT, SMALL_FONT}) {
    cleardevice();
    settextjustify(LEFT_TEXT, TOP_TEXT);
    settextstyle(font, HORIZ_DIR, 2);
    const char* text = "Fj7";
    const int w = textwidth(text), h = textheight(text);
    outtextxy(0, 0, text);
    settextstyle(font, VERT_DIR, 2);
    EXPECT_EQ(textwidth(text), w);
    // Turned, the text's first letter ends on the page's last row.
    const int top = height() - w;
    outtextxy(300, top, text);
    for (int u = 0; u < w; ++u)
      for (int v = 0; v < h; ++v)
        ASSERT_EQ(page()[v * width() + u], page()[(top + w - 1 - u) * width() + 300 + v])
            << font << " at " << u << "," << v;
    EXPECT_EQ(drawn(0, {300, 0, 639, 479}).right, 300 + h - 1)
        << "the descender of j reaches the last column";
    ;
  }
  // Justification works on the turned box: centred, the box is h wide and w high around the point.
  cleardevice();
  settextstyle(DEFAULT_FONT, VERT_DIR, 1);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy(100, 100, "HH");
  // 'H' rows 0-6 become columns 96-102; its columns 0-5 of each cell run upward from row 107.
  EXPECT_EQ(drawn(), (Box{96, 94, 102, 107}));
}

TEST_F(TextTest, OuttextAdvancesOnlyLeftHorizontal) {
  struct Case {
    int direction, horiz;
    int advance;
  } cases[] = {{HORIZ_DIR, LEFT_TEXT, 24}, {HORIZ_DIR, CENTER_TEXT, 0}, {VERT_DIR, LEFT_TEXT, 0}};
  for (const Case& c : cases) {
    settextstyle(DEFAULT_FONT, c.direction, 1);
    settextjustify(c.horiz, TOP_TEXT);
    moveto(10, 20);
    outtext("abc");
    EXPECT_EQ(getx(), 10 + c.advance) << c.direction << "/" << c.horiz;
    EXPECT_EQ(gety(), 20);
  }
  cleardevice();
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  moveto(10, 20);
  outtext("H");
  outtext("H");
  EXPECT_EQ(drawn(), (Box{10, 20, 23, 26}));
}

TEST_F(TextTest, SettingsAndTheirErrors) {
  textsettingstype t;
  settextstyle(SMALL_FONT, VERT_DIR, 4);
  settextjustify(CENTER_TEXT, BOTTOM_TEXT);
  EXPECT_EQ(graphresult(), grOk);
  for (const auto& [horiz, vert] : {std::pair{3, 2}, {-1, 2}, {0, 3}, {0, -1}}) {
    settextjustify(horiz, vert);  // not a justification: ignored
    EXPECT_EQ(graphresult(), grError) << horiz << "," << vert;
  }
  settextstyle(DEFAULT_FONT, 7, 0);  // unknown direction kept, size raised to 1
  gettextsettings(&t);
  EXPECT_EQ(t.font, DEFAULT_FONT);
  EXPECT_EQ(t.direction, VERT_DIR);
  EXPECT_EQ(t.charsize, 1);
  EXPECT_EQ(t.horiz, CENTER_TEXT);
  EXPECT_EQ(t.vert, BOTTOM_TEXT);

  // A new mode starts with the default text settings; the font stays registered.
  settextstyle(SMALL_FONT, VERT_DIR, 4);
  closegraph();
  enter640();
  gettextsettings(&t);
  EXPECT_EQ(t.font, DEFAULT_FONT);
  EXPECT_EQ(t.direction, HORIZ_DIR);
  EXPECT_EQ(t.charsize, 1);
  EXPECT_EQ(t.horiz, LEFT_TEXT);
  EXPECT_EQ(t.vert, TOP_TEXT);
  settextstyle(SMALL_FONT, HORIZ_DIR, 2);
  gettextsettings(&t);
  EXPECT_EQ(t.font, SMALL_FONT);

  // Only the linked-in font image registers.
  const FontImage other = {"SMALL"};
  EXPECT_LT(registerbgifont(&other), 0);
  EXPECT_LT(registerbgifont(nullptr), 0);

  // Before registration the stroked font cannot be chosen: the style stays as it was.
  detail::textSettings().smallFontRegistered = false;
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
  // Font numbers 1-4 name fonts that are not linked in; any other number is no font at all.
  const struct {
    int font, error;
  } refused[] = {{SMALL_FONT, grFontNotFound}, {TRIPLEX_FONT, grFontNotFound}, {4, grFontNotFound},
                 {5, grInvalidFontNum},        {-1, grInvalidFontNum},         {42, grInvalidFontNum}};
  for (const auto [font, error] : refused) {
    settextstyle(font, HORIZ_DIR, 4);
    EXPECT_EQ(graphresult(), error) << font;
  }
  gettextsettings(&t);
  EXPECT_EQ(t.font, DEFAULT_FONT);
  EXPECT_EQ(t.charsize, 2);
  EXPECT_EQ(textwidth("ab"), 32);
  EXPECT_EQ(registerbgifont(&small_font), SMALL_FONT);
}

}  // namespace
