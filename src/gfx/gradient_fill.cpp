/*
 * Colours each pixel by its distance from the left or top edge, one gradientStep call per pixel.
 */
#include "gfx/gradient_fill.h"

#include <algorithm>

namespace gfx {

Rgb gradientStep(Rgb start, Rgb end, int i, int n)
{
    // Also avoids dividing by n - 1 = 0.
    if (n <= 1)
        return start & 0xFFFFFF;
    // The division truncates towards zero: 255 down to 0 in 3 steps has 255 - 127 = 128 in the
    // middle.
    auto channel = [&](int a, int b) { return a + (b - a) * static_cast<long long>(i) / (n - 1); };
    return rgb(static_cast<int>(channel(red(start), red(end))), static_cast<int>(channel(green(start), green(end))),
        static_cast<int>(channel(blue(start), blue(end))));
}

void fillGradientRect(QImage& image, int left, int width, int top, int height, Rgb start, Rgb end, GradientDirection direction)
{
    if (width <= 0 || height <= 0 || image.isNull())
        return;
    const QRect area = QRect(left, top, width, height).intersected(image.rect());
    if (area.isEmpty())
        return;
    const bool horizontal = direction == GradientDirection::Horizontal;
    // Steps come from the requested size, not the clipped one, so clipping does not shift the
    // colours.
    const int steps = horizontal ? width : height;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] = toQRgb(gradientStep(start, end, horizontal ? x - left : y - top, steps));
    }
}

}
