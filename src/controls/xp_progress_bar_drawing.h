#pragma once

// The drawing of XP_ProgressBar: its colour arithmetic, lines and gradients, and the ten looks.
// Lines leave their end point; filled boxes leave their right column and bottom row.
// Colours are 0x00BBGGRR.

#include "gfx/canvas.h"

#include <QFont>
#include <QImage>

namespace controls::xpbar {

// Each channel c becomes amount + c * (255 - amount) / 255 (truncated), at most 255.
gfx::Rgb tintColor(gfx::Rgb color, int amount);
// weight/255 of a mixed with (255 - weight)/255 of b, each channel rounded halves to even.
gfx::Rgb blendColors(gfx::Rgb a, gfx::Rgb b, int weight);

void drawLine(gfx::Canvas& dc, int x1, int y1, int x2, int y2, gfx::Rgb color);
// n + 1 lines stepping from colour1 to colour2 (n is w for columns, else h): columns x + i from y
// down to h, or rows y + i from x across to w. Resolves the caller's colours.
void drawGradient(gfx::Canvas& dc, gfx::Rgb& colour1, gfx::Rgb& colour2, int x, int y, int w, int h, bool columns);
void fillRectSolid(gfx::Canvas& dc, const gfx::Box& box, gfx::Rgb color);
// The one-pixel frame just inside the box, in the colour as given.
void frameRectSolid(gfx::Canvas& dc, const gfx::Box& box, gfx::Rgb color);

struct BarLook {
    double percent = 0; // already capped at 100
    gfx::Rgb color = 0;
    int scrolling = 0;
    int orientation = 0;
    int brushStyle = 0;
    bool showText = false;
    QFont font;
    QImage image;
    int width = 0; // the client rectangle
    int height = 0;
};

// Background, look and percentage text of the bar.
void drawBar(gfx::Canvas& dc, const BarLook& look);

// The text of the bar: "Searching.." in look 2, otherwise the rounded percentage and " %".
QString percentText(const BarLook& look);

}
