#pragma once

// The two-colour rectangle gradient: from the start colour at the left (horizontal) or top
// (vertical) edge to the end colour at the right or bottom edge, both edges included.

#include "gfx/color.h"

#include <QImage>

namespace gfx {

enum class GradientDirection { Horizontal = 0, Vertical = 1 };

// Fills columns left..left + width - 1 and rows top..top + height - 1 (the parts inside image);
// nothing for a side of 0 or less.
void fillGradientRect(QImage& image, int left, int width, int top, int height, Rgb start, Rgb end, GradientDirection direction);

// The colour at step i of a gradient of n steps (0 the start, n - 1 the end).
Rgb gradientStep(Rgb start, Rgb end, int i, int n);

}
