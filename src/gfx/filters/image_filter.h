#pragma once

// The 37 numbered image filters, applied to the whole picture or a rectangle
// of it, in place. One call at a time: a filter lets the caller's pending
// messages run once a row, and a call made meanwhile returns at once.
//
//   gfx::applyImageFilter(gfx::Blur, image, 0, 0, 0, 0, 0);       // whole picture
//   gfx::applyImageFilter(gfx::Sharpen, image, 2, 10, 50, 10, 50, hooks);

#include "gfx/pixel_array.h"

#include <QImage>

#include <functional>

namespace gfx {

enum ImageFilterKind : int {
    Sharpen = 1, Invert, Blur, Diffuse, Smooth, EdgeEnhance, Contour, Emboss, EmbossLeftRight, Engrave,
    EmbossRightLeft, Grey, Relief, Brightness, Pixelate, ChannelSwap, Contrast, Threshold, EnhancedBlackWhite,
    OrderedDither, FloydSteinberg, Burkes, Stucki, Watercolour, Dilate, Erode, MinusLocalMinimum, LevelStretch,
    Noise, Saturation, Gamma, MirrorLeftRight, FlipTopBottom, ReflectRightHalf, ReflectBottomHalf,
    AverageWithColour, HalfDifferenceFromColour,
};

struct FilterHooks {
    // Lets pending window messages run.
    std::function<void()> pump;
    // Progress of the rows: value 0..maximum. Absent: no progress shown.
    std::function<void(int value, int maximum)> progress;
    // Uniform numbers in [0, 1); absent: a generator of the engine's own.
    std::function<double()> random;
};

// Columns x1..x2 and rows y1..y2, 1-based and inclusive.
struct FilterRect {
    int x1 = 1;
    int x2 = 0;
    int y1 = 1;
    int y2 = 0;
    bool empty() const { return x2 < x1 || y2 < y1; }
};

// The rectangle of x, width, y, height for a picture of that size: all four 0 is the whole
// picture; otherwise columns x (1 when x <= 0) to x + width and rows likewise, cut at the edges.
FilterRect filterRect(int pictureWidth, int pictureHeight, int x, int width, int y, int height);

// True while a filter runs.
bool filterBusy();

// Filters pixels in place; a filter number outside 1..37 changes nothing.
void applyImageFilter(int filter, PixelArray& pixels, int strength, int x, int width, int y, int height,
    const FilterHooks& hooks = {});
void applyImageFilter(int filter, QImage& image, int strength, int x, int width, int y, int height,
    const FilterHooks& hooks = {});

}
