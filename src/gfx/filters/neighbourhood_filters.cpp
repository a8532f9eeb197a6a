// Filters whose new pixel depends on the pixels around it.

#include "gfx/filters/filter_context.h"

namespace gfx::filters {

namespace {

int sumOfNeighbours(const PixelView& p, int c, int x, int y)
{
    return p.at(c, x - 1, y - 1) + p.at(c, x, y - 1) + p.at(c, x + 1, y - 1) + p.at(c, x - 1, y) + p.at(c, x + 1, y)
        + p.at(c, x - 1, y + 1) + p.at(c, x, y + 1) + p.at(c, x + 1, y + 1);
}

template <class Pick>
int blockOf(const PixelView& p, int c, int x, int y, Pick pick)
{
    int v = p.at(c, x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v = pick(v, static_cast<int>(p.at(c, x + dx, y + dy)));
    return v;
}

// Plain functions, because the overloaded templates std::min and std::max cannot be deduced as
// Pick.
int minOf(int a, int b) { return std::min(a, b); }
int maxOf(int a, int b) { return std::max(a, b); }

// The new value of channel c at (x, y), from W (work) or S (source) as the filter reads.
int newValue(int filter, const FilterContext& ctx, const ColourBytes& colour, int c, int x, int y)
{
    const PixelView& W = ctx.work;
    const PixelView& S = ctx.source;
    const int s = ctx.strength;
    const int k = channelByte(colour, c);
    switch (filter) {
    // The weights add up to the divisor, s + 24 - 16 = s + 8, so a flat area keeps its value. With
    // s = 2, a centre of 100 among eight 90s gives (2600 - 1440) / 10 = 116. EdgeEnhance is
    // balanced the same way, with s + 9 - 8 = s + 1.
    case Sharpen: return clampByte((W.at(c, x, y) * (s + 24) - 2 * sumOfNeighbours(W, c, x, y)) / (s + 8));
    case Blur: return sumOfNeighbours(W, c, x, y) / 8;
    case Smooth:
        return (W.at(c, x, y) + W.at(c, x - 1, y) + W.at(c, x + 1, y) + W.at(c, x, y - 1) + W.at(c, x, y + 1)) / 5;
    case EdgeEnhance: return clampByte((W.at(c, x, y) * (s + 9) - sumOfNeighbours(W, c, x, y)) / (s + 1));
    case Contour: return clampByte(8 * S.at(c, x, y) - sumOfNeighbours(S, c, x, y) + k);
    // The absolute value is taken after k is added, so a negative result is mirrored and not cut
    // to 0: 10 - 200 + 128 = -62 gives 62.
    case Emboss: return std::min(std::abs(W.at(c, x, y) - W.at(c, x + 1, y + 1) + k), 255);
    case Engrave: return std::min(std::abs(W.at(c, x + 1, y + 1) - W.at(c, x, y) + k), 255);
    case EmbossLeftRight:
        return clampByte(S.at(c, x - 1, y - 1) + S.at(c, x - 1, y) + S.at(c, x - 1, y + 1) - S.at(c, x + 1, y - 1)
            - S.at(c, x + 1, y) - S.at(c, x + 1, y + 1) + k);
    case EmbossRightLeft:
        return clampByte(S.at(c, x + 1, y - 1) + S.at(c, x + 1, y) + S.at(c, x + 1, y + 1) - S.at(c, x - 1, y - 1)
            - S.at(c, x - 1, y) - S.at(c, x - 1, y + 1) + k);
    case Relief: {
        const int d = 2 * S.at(c, x - 1, y - 1) + S.at(c, x - 1, y) + S.at(c, x, y - 1) - S.at(c, x, y + 1)
            - S.at(c, x + 1, y) - 2 * S.at(c, x + 1, y + 1);
        // In a flat area d is 0 and v becomes v / 2 + 50, so 100 stays 100 and 200 becomes 150.
        return clampByte((S.at(c, x, y) + d) / 2 + 50);
    }
    case Dilate: return blockOf(S, c, x, y, maxOf);
    case Erode: return blockOf(S, c, x, y, minOf);
    // Needs no clamp: the block includes the centre, so its minimum is never above the pixel.
    case MinusLocalMinimum: return S.at(c, x, y) - blockOf(S, c, x, y, minOf);
    default: return W.at(c, x, y);
    }
}

}

void neighbourhood(int filter, const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    // Emboss and engrave reach only right and down; the others one pixel all round.
    const bool lowerRight = filter == Emboss || filter == Engrave;
    // The border pixels left out here keep their old colour, so that neighbour reads stay inside
    // the rectangle. One too small for the filter leaves the loops with nothing to do.
    const int x1 = lowerRight ? r.x1 : r.x1 + 1;
    const int y1 = lowerRight ? r.y1 : r.y1 + 1;
    const int x2 = r.x2 - 1;
    const int y2 = r.y2 - 1;
    // These strengths would make the divisor in newValue zero.
    if ((filter == Sharpen && ctx.strength == -8) || (filter == EdgeEnhance && ctx.strength == -1))
        return;
    const ColourBytes colour = splitColourBytes(ctx.strength);
    ctx.eachRow(y1, y2, [&](int y) {
        for (int x = x1; x <= x2; ++x)
            for (int c = 1; c <= 3; ++c)
                ctx.work.at(c, x, y) = static_cast<std::uint8_t>(newValue(filter, ctx, colour, c, x, y));
    });
}

void diffuse(const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const int s = ctx.strength;
    // Centres the offsets on 0: strength 4 gives half = 2 and offsets -2..2, while strength 5 also
    // gives half = 2, the tie going to even, and offsets -2..3.
    const int half = roundEven(s / 2.0);
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            const float r1 = static_cast<float>(ctx.random());
            const float r2 = static_cast<float>(ctx.random());
            int dx = roundEven(static_cast<double>(s * r1 - half));
            int dy = roundEven(static_cast<double>(s * r2 - half));
            // An offset leading outside 1..r.x2 is dropped on this axis alone; the pixel may still
            // move along the other.
            if (x + dx < 1 || x + dx > r.x2)
                dx = 0;
            if (y + dy < 1 || y + dy > r.y2)
                dy = 0;
            // Reads work itself, so a pixel that was already replaced can be passed on again.
            for (int c = 1; c <= 3; ++c)
                ctx.work.at(c, x, y) = ctx.work.at(c, x + dx, y + dy);
        }
    });
}

void pixelate(const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const int n = ctx.strength;
    if (n < 1)
        return;
    // Kept between pixels, so the columns after a block's first one reuse its mean.
    int average[4] = { 0, 0, 0, 0 };
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            // Blocks are counted from the picture's first column and row, not from the rectangle's
            // corner. With n = 10 a new mean is taken at columns 1, 11, 21, and row 25 belongs to
            // the block starting at row 10 * (24 / 10) + 1 = 21. The mean is worked out again on
            // each row of a block, which gives the same value only because source is an untouched
            // copy.
            if ((x - 1) % n == 0) {
                const int by = n * ((y - 1) / n) + 1;
                int sum[4] = { 0, 0, 0, 0 };
                int count = 0;
                for (int yy = by; yy <= std::min(by + n - 1, r.y2); ++yy)
                    for (int xx = x; xx <= std::min(x + n - 1, r.x2); ++xx) {
                        for (int c = 1; c <= 3; ++c)
                            sum[c] += ctx.source.at(c, xx, yy);
                        ++count;
                    }
                if (count > 0)
                    for (int c = 1; c <= 3; ++c)
                        average[c] = sum[c] / count;
            }
            for (int c = 1; c <= 3; ++c)
                ctx.work.at(c, x, y) = static_cast<std::uint8_t>(average[c]);
        }
    });
}

void watercolour(const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const PixelView& S = ctx.source;
    // Upper-left corners of the four quadrants, relative to the pixel.
    static constexpr int corners[4][2] = { { -2, -2 }, { 0, -2 }, { -2, 0 }, { 0, 0 } };
    // The quadrants reach two pixels each way, so a border of two is left unchanged.
    ctx.eachRow(r.y1 + 2, r.y2 - 2, [&](int y) {
        for (int x = r.x1 + 2; x <= r.x2 - 2; ++x)
            for (int c = 1; c <= 3; ++c) {
                // Above the largest possible spread, 9 * 255 = 2295, so the first quadrant is
                // always taken.
                int bestSpread = 99999;
                int bestMean = 0;
                for (const auto& corner : corners) {
                    int sum = 0;
                    for (int dy = 0; dy < 3; ++dy)
                        for (int dx = 0; dx < 3; ++dx)
                            sum += S.at(c, x + corner[0] + dx, y + corner[1] + dy);
                    const int mean = sum / 9;
                    int spread = 0;
                    for (int dy = 0; dy < 3; ++dy)
                        for (int dx = 0; dx < 3; ++dx)
                            spread += std::abs(S.at(c, x + corner[0] + dx, y + corner[1] + dy) - mean);
                    // The most even quadrant gives the new value, which keeps edges from being
                    // averaged across. Eight 10s and one 100 have mean 20 and spread 8 * 10 + 80 =
                    // 160, and lose to a flat quadrant with spread 0. On a tie the earlier entry
                    // in corners stays. Each channel chooses for itself, so one pixel's three
                    // bytes may come from different quadrants.
                    if (spread < bestSpread) {
                        bestSpread = spread;
                        bestMean = mean;
                    }
                }
                ctx.work.at(c, x, y) = static_cast<std::uint8_t>(bestMean);
            }
    });
}

}
