// Filters that move pixels within the rectangle: mirrors, flips and half reflections.

#include "gfx/filters/filter_context.h"

#include <utility>

namespace gfx::filters {

namespace {

// Column or row a takes b's channels 1..3, or the two exchange them.
void movePixel(PixelArray& p, int xa, int ya, int xb, int yb, bool exchange)
{
    for (int c = 1; c <= 3; ++c) {
        if (exchange)
            std::swap(p.at(c, xa, ya), p.at(c, xb, yb));
        else
            p.at(c, xa, ya) = p.at(c, xb, yb);
    }
}

}

void geometric(int filter, const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    PixelArray& W = ctx.work;
    if (filter == MirrorLeftRight || filter == ReflectRightHalf) {
        const bool exchange = filter == MirrorLeftRight;
        ctx.eachRow(r.y1, r.y2, [&](int y) {
            for (int k = 0; r.x1 + k < r.x2 - k; ++k)
                movePixel(W, r.x1 + k, y, r.x2 - k, y, exchange);
        });
        return;
    }
    const bool exchange = filter == FlipTopBottom;
    for (int k = 0; r.y1 + k < r.y2 - k; ++k) {
        ctx.rowStarts(r.y1 + k);
        for (int x = r.x1; x <= r.x2; ++x)
            movePixel(W, x, r.y1 + k, x, r.y2 - k, exchange);
        ctx.pump();
    }
    ctx.pump();
}

}
