// SPDX-License-Identifier: MIT
// The tools that draw: freehand, line, circle, square and paint. The dragged ones show an XOR band
// and take it off again before the final shape; a band is taken off only when one was drawn, so a
// release without movement leaves no stray inverted pixel.
#include "cutedit/drawing_area.h"
#include "cutedit/globals.h"
#include "cutedit/rubber_band.h"
#include "cutedit/tools.h"
#include "machine/graphics/graphics.h"
#include "uikit/platform/mouse.h"

namespace cutedit {

using uikit::mouse;

namespace {

void useFinalStyle() {
  bgi::setcolor(drawColor);
  bgi::setfillstyle(fillPattern, fillColor);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  bgi::setwritemode(bgi::COPY_PUT);
}

}  // namespace

// Draws with the line style in force.
void freehandTool() {
  Point start = pointerInArea();
  mouse.hide();
  bgi::putpixel(start.x, start.y, drawColor);
  mouse.show();
  followPointer(start, [](Point last, Point now) {
    mouse.hide();
    bgi::setcolor(drawColor);
    bgi::line(last.x, last.y, now.x, now.y);
    mouse.show();
  });
}

// The final line covers every pixel of the last band.
void lineTool() {
  Point start = pointerInArea();
  bool shown = false;
  Point end = followPointer(start, [start, &shown](Point last, Point now) {
    useRubberBandStyle();
    mouse.hide();
    if (shown) bgi::line(start.x, start.y, last.x, last.y);
    bgi::line(start.x, start.y, now.x, now.y);
    mouse.show();
    shown = true;
  });
  bgi::setwritemode(bgi::COPY_PUT);
  bgi::setcolor(drawColor);
  bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
  mouse.hide();
  bgi::line(start.x, start.y, end.x, end.y);
  mouse.show();
}

// The band is the ellipse's bounding box; the radii are the distances from the centre at the last
// move.
void circleTool() {
  Point centre = pointerInArea();
  int16_t rx = 0;
  int16_t ry = 0;
  bool shown = false;
  useRubberBandStyle();
  followPointer(centre, [centre, &rx, &ry, &shown](Point, Point now) {
    mouse.hide();
    if (shown) bgi::rectangle(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
    rx = int16_t(now.x > centre.x ? now.x - centre.x : centre.x - now.x);
    ry = int16_t(now.y > centre.y ? now.y - centre.y : centre.y - now.y);
    bgi::rectangle(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
    mouse.show();
    shown = true;
  });
  if (shown)
    drawBox({int16_t(centre.x - rx), int16_t(centre.y - ry)},
            {int16_t(centre.x + rx), int16_t(centre.y + ry)});
  useFinalStyle();
  mouse.hide();
  bgi::fillellipse(centre.x, centre.y, rx, ry);
  mouse.show();
}

// Filled in the fill colour and pattern, outlined in the draw colour, no depth and no top.
void squareTool() {
  Point start = pointerInArea();
  Point corner = dragBox(start);
  useFinalStyle();
  mouse.hide();
  bgi::bar3d(start.x, start.y, corner.x, corner.y, 0, 0);
  mouse.show();
}

// Separate dabs: a fast stroke leaves gaps between them.
void paintTool() {
  Point start = pointerInArea();
  mouse.hide();
  bgi::setcolor(drawColor);
  bgi::setfillstyle(fillPattern, drawColor);
  bgi::fillellipse(start.x, start.y, 5, 5);
  mouse.show();
  followPointer(start, [](Point, Point now) {
    mouse.hide();
    bgi::fillellipse(now.x, now.y, 5, 5);
    mouse.show();
  });
}

}  // namespace cutedit
