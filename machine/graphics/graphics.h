// The graphics library: the classic BGI routines and constants, drawing into the machine's video
// memory (see video.h). One global drawing state, as the original library kept.
#pragma once

#include <cstdint>

namespace bgi {

// Drivers and modes.
enum graphics_drivers { DETECT = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMONO = 5, IBM8514 = 6,
                        HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10, CURRENT_DRIVER = -1 };
enum graphics_modes { VGALO = 0, VGAMED = 1, VGAHI = 2 };

enum graphics_errors {
  grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3, grInvalidDriver = -4,
  grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7, grFontNotFound = -8, grNoFontMem = -9,
  grInvalidMode = -10, grError = -11, grIOerror = -12, grInvalidFont = -13, grInvalidFontNum = -14,
  grInvalidVersion = -18
};

enum COLORS { BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, DARKGRAY, LIGHTBLUE, LIGHTGREEN,
              LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE };

enum line_styles { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

enum fill_patterns { EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL,
                     LTBKSLASH_FILL, HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL,
                     CLOSE_DOT_FILL, USER_FILL };

enum putimage_ops { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };

enum font_names { DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3, GOTHIC_FONT = 4 };
enum { HORIZ_DIR = 0, VERT_DIR = 1 };
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

struct viewporttype {
  int left, top, right, bottom;
  int clip;
};
struct linesettingstype {
  int linestyle;
  unsigned upattern;
  int thickness;
};
struct fillsettingstype {
  int pattern;
  int color;
};
struct textsettingstype {
  int font, direction, charsize, horiz, vert;
};
struct arccoordstype {
  int x, y, xstart, ystart, xend, yend;
};

// Linked-in driver and font images. Registering one makes it available without any file.
struct DriverImage {
  const char* name;
};
struct FontImage {
  const char* name;
};
extern const DriverImage EGAVGA_driver;  // VGA 640x200, 640x350, 640x480, 16 colours
extern const DriverImage VGA256_driver;  // 320x200, 256 colours, one mode (0)
extern const FontImage small_font;       // the small stroked font, SMALL_FONT

int registerbgidriver(const DriverImage* driver);  // driver number (>= 0) or a negative error
int registerbgifont(const FontImage* font);        // font number (>= 0) or a negative error
int installuserdriver(const char* name, int (*detect)());  // driver number for initgraph
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
void closegraph();
int graphresult();  // last error, then reset to grOk

int getmaxx();
int getmaxy();
int getmaxcolor();
void cleardevice();
void setactivepage(int page);
void setvisualpage(int page);

void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
void clearviewport();

void setcolor(int color);
int getcolor();
void setbkcolor(int color);
int getbkcolor();
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(linesettingstype* lineinfo);
void setwritemode(int mode);  // COPY_PUT or XOR_PUT: line, lineto, linerel, rectangle, drawpoly
void setfillstyle(int pattern, int color);
void setfillpattern(const char* upattern, int color);  // 8 bytes, top row first; selects USER_FILL
void getfillsettings(fillsettingstype* fillinfo);
void getfillpattern(char* pattern);

void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);
void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();
void line(int x1, int y1, int x2, int y2);
void lineto(int x, int y);
void linerel(int dx, int dy);
void rectangle(int left, int top, int right, int bottom);
void drawpoly(int numpoints, const int* polypoints);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);
void fillpoly(int numpoints, const int* polypoints);
void floodfill(int x, int y, int border);
void getarccoords(arccoordstype* arccoords);

// Image buffers: bytes 0-1 width - 1, bytes 2-3 height - 1 (little-endian), then the pixels.
unsigned imagesize(int left, int top, int right, int bottom);  // 0xFFFF when it does not fit 16 bits
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);

void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);
void gettextsettings(textsettingstype* texttypeinfo);
int textwidth(const char* textstring);
int textheight(const char* textstring);
void outtextxy(int x, int y, const char* textstring);
void outtext(const char* textstring);

// Stand-in for polling the VGA input status register (port 3DAh, bit 3): returns at once while the
// display is in its vertical retrace, otherwise waits for the start of the next one.
void waitForRetrace();

}  // namespace bgi
