// SPDX-License-Identifier: MIT
/// \file
/// The graphics library: the classic BGI routines and constants, drawing into the machine's video
/// memory (see machine/dos/video_memory.h). One global drawing state, as the original library kept.
#pragma once

#include <cstdint>

namespace bgi {

/// Graphics drivers for initgraph; DETECT picks the best one present (VGA here).
enum graphics_drivers {
  DETECT = 0,
  CGA = 1,
  MCGA = 2,
  EGA = 3,
  EGA64 = 4,
  EGAMONO = 5,
  IBM8514 = 6,
  HERCMONO = 7,
  ATT400 = 8,
  VGA = 9,
  PC3270 = 10,
  CURRENT_DRIVER = -1
};
/// The modes of the VGA driver: 640x200, 640x350 and 640x480, all in 16 colours.
enum graphics_modes { VGALO = 0, VGAMED = 1, VGAHI = 2 };

/// What graphresult reports: grOk, or the error of the last failed call.
enum graphics_errors {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grFileNotFound = -3,
  grInvalidDriver = -4,
  grNoLoadMem = -5,
  grNoScanMem = -6,
  grNoFloodMem = -7,
  grFontNotFound = -8,
  grNoFontMem = -9,
  grInvalidMode = -10,
  grError = -11,
  grIOerror = -12,
  grInvalidFont = -13,
  grInvalidFontNum = -14,
  grInvalidVersion = -18
};

/// The 16 colours of the default palette.
enum COLORS {
  BLACK,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  LIGHTGRAY,
  DARKGRAY,
  LIGHTBLUE,
  LIGHTGREEN,
  LIGHTCYAN,
  LIGHTRED,
  LIGHTMAGENTA,
  YELLOW,
  WHITE
};

/// Line styles for setlinestyle; USERBIT_LINE takes the 16-bit pattern given with it.
enum line_styles { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
/// Line widths for setlinestyle, in pixels.
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

/// Fill patterns for setfillstyle; EMPTY_FILL paints colour 0, USER_FILL is set by setfillpattern.
enum fill_patterns {
  EMPTY_FILL,
  SOLID_FILL,
  LINE_FILL,
  LTSLASH_FILL,
  SLASH_FILL,
  BKSLASH_FILL,
  LTBKSLASH_FILL,
  HATCH_FILL,
  XHATCH_FILL,
  INTERLEAVE_FILL,
  WIDE_DOT_FILL,
  CLOSE_DOT_FILL,
  USER_FILL
};

/// How putimage combines an image with the screen (COPY_PUT and XOR_PUT also for setwritemode).
enum putimage_ops { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };

/// Fonts for settextstyle: the 8x8 bitmap font and the linked-in small stroked font.
enum font_names { DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3, GOTHIC_FONT = 4 };
/// Text directions for settextstyle.
enum { HORIZ_DIR = 0, VERT_DIR = 1 };
/// Text justification for settextjustify, horizontal and vertical.
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

/// The viewport: where drawing coordinates count from and, with clipping, what they may reach.
struct viewporttype {
  /// @{ Screen corners, inclusive.
  int left, top, right, bottom;
  /// @}
  int clip;  ///< non-zero: nothing is drawn outside the viewport
};
/// The line settings of setlinestyle.
struct linesettingstype {
  int linestyle;      ///< a line_styles value
  unsigned upattern;  ///< the 16-bit pattern of USERBIT_LINE, bit 15 first
  int thickness;      ///< NORM_WIDTH or THICK_WIDTH
};
/// The fill settings of setfillstyle.
struct fillsettingstype {
  int pattern;  ///< a fill_patterns value
  int color;    ///< colour of the pattern's set pixels
};
/// The text settings of settextstyle and settextjustify.
struct textsettingstype {
  /// @{ Font, direction and size as settextstyle took them; justification as settextjustify took it.
  int font, direction, charsize, horiz, vert;
  /// @}
};
/// Where the last arc or ellipse was drawn: its centre and its end points.
struct arccoordstype {
  /// @{ Centre, start point and end point, in viewport coordinates.
  int x, y, xstart, ystart, xend, yend;
  /// @}
};

/// A linked-in driver image. Registering one makes it available without any file.
struct DriverImage {
  const char* name;  ///< the driver's name, as installuserdriver knows it
};
/// A linked-in font image. Registering one makes it available without any file.
struct FontImage {
  const char* name;  ///< the font's name
};
extern const DriverImage EGAVGA_driver;  ///< VGA 640x200, 640x350, 640x480, 16 colours
extern const DriverImage VGA256_driver;  ///< 320x200, 256 colours, one mode (0)
extern const FontImage small_font;       ///< the small stroked font, SMALL_FONT

int registerbgidriver(const DriverImage* driver);          ///< driver number (>= 0) or a negative error
int registerbgifont(const FontImage* font);                ///< font number (>= 0) or a negative error
int installuserdriver(const char* name, int (*detect)());  ///< driver number for initgraph
/// Enters the mode of the driver (DETECT: the best VGA mode); graphresult tells whether it did.
/// Drivers and fonts come from the program, so the path is not read.
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
void closegraph();  ///< back to text mode
int graphresult();  ///< last error, then reset to grOk

int getmaxx();                 ///< the last screen column: 639 or 319
int getmaxy();                 ///< the last screen row: 479, 349, 199
int getmaxcolor();             ///< the highest colour number: 15 or 255
void cleardevice();            ///< the active page in colour 0; the current position to (0, 0)
void setactivepage(int page);  ///< the page (0 or 1) drawing goes to
void setvisualpage(int page);  ///< the page (0 or 1) the display shows

/// Later coordinates count from (left, top); with clip non-zero nothing is drawn outside the
/// rectangle. The current position goes to (0, 0).
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);  ///< the viewport in force
void clearviewport();                          ///< the viewport in colour 0; the current position to (0, 0)

void setcolor(int color);    ///< the colour of lines, outlines and text
int getcolor();              ///< the drawing colour
void setbkcolor(int color);  ///< shows colour 0 as the default palette's colour `color`
int getbkcolor();            ///< the background colour set last (0 at start)
/// Style (a line_styles value, with `upattern` for USERBIT_LINE) and width (1 or 3) of lines and
/// outlines.
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(linesettingstype* lineinfo);  ///< the line settings in force
void setwritemode(int mode);  ///< COPY_PUT or XOR_PUT: line, lineto, linerel, rectangle, drawpoly
void setfillstyle(int pattern, int color);  ///< pattern and colour of bars, filled shapes and floodfill
void setfillpattern(const char* upattern, int color);  ///< 8 bytes, top row first; selects USER_FILL
void getfillsettings(fillsettingstype* fillinfo);      ///< the fill settings in force
void getfillpattern(char* pattern);                    ///< the 8 bytes of the user pattern

void putpixel(int x, int y, int color);     ///< one pixel, in copy mode
unsigned getpixel(int x, int y);            ///< the colour of a pixel (0 outside the screen)
void moveto(int x, int y);                  ///< sets the current position
void moverel(int dx, int dy);               ///< moves the current position by (dx, dy)
int getx();                                 ///< the current position's column
int gety();                                 ///< the current position's row
void line(int x1, int y1, int x2, int y2);  ///< a line, both end points included
void lineto(int x, int y);                  ///< a line from the current position, which moves to (x, y)
void linerel(int dx, int dy);  ///< a line to the current position plus (dx, dy), which moves there
void rectangle(int left, int top, int right, int bottom);  ///< the outline of a rectangle
/// Lines through `numpoints` points, given as x, y pairs.
void drawpoly(int numpoints, const int* polypoints);
void bar(int left, int top, int right, int bottom);  ///< a filled rectangle, corners included, no outline
/// A filled rectangle outlined in the drawing colour; with a depth, a 3-D side (and top unless
/// `topflag` is 0).
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void circle(int x, int y, int radius);  ///< the outline of a circle
/// Part of a circle, counter-clockwise from `stangle` to `endangle` degrees (0 is to the right).
void arc(int x, int y, int stangle, int endangle, int radius);
/// Part of an ellipse's outline, counter-clockwise from `stangle` to `endangle` degrees.
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
/// An ellipse outlined in the drawing colour and filled in the fill style.
void fillellipse(int x, int y, int xradius, int yradius);
/// A closed polygon of x, y pairs, outlined in the drawing colour and filled in the fill style.
void fillpoly(int numpoints, const int* polypoints);
/// Fills in the fill style from (x, y) up to pixels of colour `border` and the viewport's edges.
void floodfill(int x, int y, int border);
void getarccoords(arccoordstype* arccoords);  ///< where the last arc or ellipse was drawn

/// Bytes of the image buffer of a rectangle: 6 + ceil(width / 8) x bits per pixel x height, or 0xFFFF
/// when that does not fit 16 bits. An image buffer holds width - 1 in bytes 0-1 and height - 1 in
/// bytes 2-3 (little-endian), then the pixels.
unsigned imagesize(int left, int top, int right, int bottom);
/// Copies a rectangle of the active page into an image buffer of imagesize bytes.
void getimage(int left, int top, int right, int bottom, void* bitmap);
/// Draws an image buffer with its top-left corner at (left, top), combined by `op` (putimage_ops).
void putimage(int left, int top, const void* bitmap, int op);

void settextstyle(int font, int direction, int charsize);  ///< font, direction and size of text
void settextjustify(int horiz, int vert);              ///< how text lies around its point (text_just values)
void gettextsettings(textsettingstype* texttypeinfo);  ///< the text settings in force
int textwidth(const char* textstring);                 ///< pixels the text takes across, as it will be drawn
int textheight(const char* textstring);                ///< pixels the text takes down, as it will be drawn
void outtextxy(int x, int y, const char* textstring);  ///< text at (x, y) in the drawing colour
/// Text at the current position, which moves past it when the text runs left to right.
void outtext(const char* textstring);

/// Stand-in for polling the VGA input status register (port 3DAh, bit 3): returns at once while the
/// display is in its vertical retrace, otherwise waits for the start of the next one.
void waitForRetrace();

}  // namespace bgi
