#pragma once

// The drawing, colour and region helpers of isButton. Lines paint their
// start point and not their end point; filled boxes leave their right column
// and bottom row. Colours are 0x00BBGGRR.

#include "gfx/canvas.h"

#include <QImage>
#include <QPolygon>
#include <QRegion>

namespace controls::isbutton {

// Per channel round((a + b) / 2), halves to even.
gfx::Rgb mixColors(gfx::Rgb a, gfx::Rgb b);
// Per channel amount + floor(c * (255 - amount) / 255), at most 255.
gfx::Rgb lightenColor(gfx::Rgb color, int amount);
// Per channel c + delta, held within 0..255.
gfx::Rgb shiftColor(gfx::Rgb color, int delta);
// The current colour of a system colour value; -1 (all bits) when it has none.
gfx::Rgb oleColorToRgb(gfx::Rgb color);

// Columns x..x+w-1, rows y..y+h-1.
void fillBoxColor(gfx::Canvas& dc, int x, int y, int w, int h, gfx::Rgb color);
// The outline of columns x..x+w and rows y..y+h, both inclusive.
void frameBoxColor(gfx::Canvas& dc, int x, int y, int w, int h, gfx::Rgb color);
// DrawEdge on (round(x), round(y), round(x + w), round(y + h)) on all four sides.
void drawEdgeBox(gfx::Canvas& dc, double x, double y, double w, double h, unsigned edge);
// An etched frame: c1 outside, c2 one pixel in, corners blended with c3.
void drawDoubleFrame(gfx::Canvas& dc, int x, int y, int w, int h, gfx::Rgb c1, gfx::Rgb c2, gfx::Rgb c3);
// Rows yTop..yTop+n from fromColour to toColour, each over columns x1..x2-1.
void drawVerticalGradient(gfx::Canvas& dc, gfx::Rgb fromColour, gfx::Rgb toColour, int x1, int yTop, int x2, int n);
// Columns xLeft..xRight, each over rows yTop..yBottom-1.
void drawHorizontalGradient(gfx::Canvas& dc, gfx::Rgb fromColour, gfx::Rgb toColour, int xLeft, int yTop, int xRight, int yBottom);

// Inclusive ranges, as the painters of the larger looks give them.
// Row y over columns x1..x2; column x over rows y1..y2.
void rowLine(gfx::Canvas& dc, int y, int x1, int x2, gfx::Rgb color);
void columnLine(gfx::Canvas& dc, int x, int y1, int y2, gfx::Rgb color);
// Rows y1..y2 over columns x1..x2, row y1 in top and row y2 in bottom.
void verticalGradient(gfx::Canvas& dc, int x1, int x2, int y1, int y2, gfx::Rgb top, gfx::Rgb bottom);
// Columns x1..x2 of row y, column x1 in left and column x2 in right.
void rowGradient(gfx::Canvas& dc, int y, int x1, int x2, gfx::Rgb left, gfx::Rgb right);

// Window regions with cut corners for a w x h control.
QRegion cornerRegionSmall(int w, int h);
QRegion cornerRegionLarge(int w, int h);
QRegion roundRegion(double scaleWidth, double scaleHeight);

// The picture turned grey: sixteen greys kept, other colours become
// round(0.33 R + 0.59 G + 0.11 B), at most 255. Transparency is kept.
QImage grayscaleBitmap(const QImage& picture);
// Draws an icon in grey at (x, y), width x height.
bool paintIconGrayscale(gfx::Canvas& dc, const QImage& icon, int x, int y, int height, int width);
// Draws picture at (x, y), width x height: pixels of maskColor (when
// useMaskColor) leave the background; the others become shadow (when 0 or
// more), their grey (when grey) or themselves. Transparent pixels of an icon
// count as maskColor.
void drawTransparentPicture(gfx::Canvas& dc, int x, int y, int width, int height, const QImage& picture, gfx::Rgb maskColor,
    bool useMaskColor, long long shadow, bool grey);

}
