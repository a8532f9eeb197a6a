// Filters that turn the rectangle into pure black and white.

#include "gfx/filters/filter_context.h"

#include <vector>

namespace gfx::filters {

namespace {

// Writes one value to all three channels; it is narrowed to a byte, so v must already lie in 0 to
// 255.
void setGrey(const PixelView& p, int x, int y, int v)
{
    p.at(1, x, y) = p.at(2, x, y) = p.at(3, x, y) = static_cast<std::uint8_t>(v);
}

// A weight at a column offset of a row offset (0 the same row, 1 the next, 2 the one after).
struct Weight {
    int row;
    int dx;
    int w;
};

}

// Sharpens each channel against its eight neighbours, averages the three and compares the result
// with the level from meanGrey. A quarter of the rounding error passes to the next pixel, and
// since carried lives outside the row callback it also runs on from one row into the next.
void enhancedBlackWhite(const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const PixelView& S = ctx.source;
    const GreyTable grey;
    const int m = meanGrey(ctx, grey);
    ctx.pump();
    int carried = 0;
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            int sum = 0;
            for (int c = 1; c <= 3; ++c) {
                int v = S.at(c, x, y);
                if (x > 1 && y > 1 && x < r.x2 && y < r.y2) {
                    int neighbours = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (dx || dy)
                                neighbours += S.at(c, x + dx, y + dy);
                    // A flat area keeps its value, as (10v - 8v) / 2 = v, while differences grow:
                    // 100 among neighbours of 90 becomes (1000 - 720) / 2 = 140.
                    v = clampByte((10 * v - neighbours) / 2);
                }
                sum += v;
            }
            const int level = clampByte(sum / 3 + carried);
            const int written = level < m ? 0 : 255;
            setGrey(ctx.work, x, y, written);
            carried = (level - written) / 4;
        }
    });
}

void orderedDither(const FilterContext& ctx)
{
    static constexpr int matrix[4][4] = { { 1, 13, 4, 16 }, { 9, 5, 12, 8 }, { 3, 15, 2, 14 }, { 11, 7, 10, 6 } };
    const FilterRect& r = ctx.rect;
    const GreyTable grey;
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            // Grey 0 to 255 becomes level 1 to 16, matching the matrix, which holds each of 1 to
            // 16 once. Grey 100 gives level 7, so 7 of every 16 pixels turn white. Coordinates
            // start at 1, hence the - 1, and the pattern is fixed to the picture, not the
            // rectangle.
            const int level = grey.of(ctx.source, x, y) / 16 + 1;
            setGrey(ctx.work, x, y, level >= matrix[(y - 1) % 4][(x - 1) % 4] ? 255 : 0);
        }
    });
}

void errorDiffusion(int filter, const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const int s = ctx.strength;
    // Strength is a divisor below, so 0 leaves the work picture untouched.
    if (s == 0)
        return;
    // In each set the weights add up to the divisor: 16, 32 for Burkes, and 42 once Stucki's third
    // row adds 10.
    std::vector<Weight> weights;
    int divisor = 16;
    if (filter == FloydSteinberg) {
        weights = { { 0, 1, 7 }, { 1, -1, 3 }, { 1, 0, 5 }, { 1, 1, 1 } };
    } else {
        divisor = filter == Burkes ? 32 : 42;
        weights = { { 0, 1, 8 }, { 0, 2, 4 }, { 1, -2, 2 }, { 1, -1, 4 }, { 1, 0, 8 }, { 1, 1, 4 }, { 1, 2, 2 } };
        if (filter == Stucki)
            for (const Weight w : { Weight { 2, -2, 1 }, Weight { 2, -1, 2 }, Weight { 2, 0, 4 }, Weight { 2, 1, 2 }, Weight { 2, 2, 1 } })
                weights.push_back(w);
    }
    // Shares e * w \ D for e = -255..255, one table per weight.
    std::vector<std::vector<int>> shares(weights.size(), std::vector<int>(511));
    for (std::size_t i = 0; i < weights.size(); ++i)
        for (int e = -255; e <= 255; ++e)
            shares[i][static_cast<std::size_t>(e + 255)] = e * weights[i].w / divisor;
    const int rows = filter == Stucki ? 3 : 2;
    // Row 0 holds the error for the current line and the others for the lines below; columns are
    // indexed directly from 1, hence the extra element.
    std::vector<std::vector<int>> error(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(r.x2) + 1, 0));
    ctx.pump();
    const GreyTable grey;
    const int m = meanGrey(ctx, grey);
    ctx.pump();
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            // Strength 10 applies the gathered error in full, 20 only half of it.
            const int level = clampByte(grey.of(ctx.source, x, y) + error[0][static_cast<std::size_t>(x)] * 10 / s);
            const int written = level < m ? 0 : 255;
            setGrey(ctx.work, x, y, written);
            const int e = level - written;
            for (std::size_t i = 0; i < weights.size(); ++i) {
                const Weight& w = weights[i];
                const int column = x + w.dx;
                // Shares that would fall outside the columns are dropped, which also keeps the
                // index within the error row.
                if (column < 1 || column > r.x2)
                    continue;
                if ((w.row == 1 && y >= r.y2) || (w.row == 2 && y >= r.y2 - 1))
                    continue;
                error[static_cast<std::size_t>(w.row)][static_cast<std::size_t>(column)] += shares[i][static_cast<std::size_t>(e + 255)];
            }
        }
        // Each row of errors moves up one for the next line and the last is cleared, so the lines
        // must be handled from top to bottom.
        for (int x = r.x1; x <= r.x2; ++x) {
            for (int row = 0; row + 1 < rows; ++row)
                error[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] = error[static_cast<std::size_t>(row) + 1][static_cast<std::size_t>(x)];
            error[static_cast<std::size_t>(rows) - 1][static_cast<std::size_t>(x)] = 0;
        }
    });
}

}
