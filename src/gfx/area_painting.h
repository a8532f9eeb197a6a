#pragma once

// Painters that rework a rectangle of a picture pixel by pixel: grid lines
// darkened or lightened, a frame fading towards the inside, and two-colour
// gradients. The rectangle runs from (left, top) to (left + width, top +
// height), both ends included; pixels outside the picture are left alone.
// Colours are 0x00BBGGRR.

#include "gfx/color.h"

#include <QImage>

namespace gfx {

// Grid styles: 6/7 darken/lighten rows, 8/9 columns, 10/11 both.
struct GridLines {
    int style = 6;
    int rate = 64; // the amount added or taken away
    int spacing = 2;
};
void paintGridLines(QImage& picture, int left, int top, double width, double height, const GridLines& grid);

// Style 6 darkens, any other lightens. Returns the band width used: border lowered to the
// rectangle's width, then to its height.
int paintFadingFrame(QImage& picture, int left, int top, double width, double height, int style, int border);

// Gradient styles: 6 horizontal, 7 vertical, 10 diagonal, 8/9/11 the same half-transparent.
// Pixel choice: 6 only the pixels of colour `foreground`, 7 only those of `background`, any
// other every pixel.
struct Gradient {
    int style = 6;
    int pixelChoice = 8;
    Rgb from = 0;
    Rgb to = 0;
    Rgb foreground = 0;
    Rgb background = 0xFFFFFF;
};
void paintGradient(QImage& picture, int left, int top, double width, double height, const Gradient& gradient);

}
