// Filters that move pixels within the rectangle: mirrors, flips and half reflections.
// Only the blue, green and red bytes move; each pixel keeps its fourth byte.

#include "gfx/filters/filter_context.h"

namespace gfx::filters {

namespace {

// Pixel a takes b's colour bytes, or the two exchange them.
void movePixel(std::uint8_t* a, std::uint8_t* b, bool exchange)
{
    const std::uint32_t va = loadPixel(a);
    const std::uint32_t vb = loadPixel(b);
    storePixel(a, (va & ~colourBits) | (vb & colourBits));
    if (exchange)
        storePixel(b, (vb & ~colourBits) | (va & colourBits));
}

}

void geometric(int filter, const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const PixelView& W = ctx.work;
    if (filter == MirrorLeftRight || filter == ReflectRightHalf) {
        const bool exchange = filter == MirrorLeftRight;
        ctx.eachRow(r.y1, r.y2, [&](int y) {
            std::uint8_t* left = &W.at(1, r.x1, y);
            std::uint8_t* right = &W.at(1, r.x2, y);
            for (; left < right; left += 4, right -= 4)
                movePixel(left, right, exchange);
        });
        return;
    }
    const bool exchange = filter == FlipTopBottom;
    const int columns = r.x2 - r.x1 + 1;
    for (int k = 0; r.y1 + k < r.y2 - k; ++k) {
        ctx.rowStarts(r.y1 + k);
        std::uint8_t* top = &W.at(1, r.x1, r.y1 + k);
        std::uint8_t* bottom = &W.at(1, r.x1, r.y2 - k);
        for (int x = 0; x < columns; ++x)
            movePixel(top + 4 * x, bottom + 4 * x, exchange);
        ctx.pump();
    }
    ctx.pump();
}

}
