// Filters whose new pixel depends only on the pixel, a colour or statistics of the rectangle.

#include "gfx/filters/filter_context.h"

#include <array>
#include <vector>

namespace gfx::filters {

namespace {

// New blue, green and red of channel swap 1..5, as indices of the old channels.
constexpr int swaps[6][3] = { { 1, 2, 3 }, { 2, 3, 1 }, { 3, 1, 2 }, { 2, 1, 3 }, { 3, 2, 1 }, { 1, 3, 2 } };

// Body(pixel) on each pixel of the rectangle, a row at a time; the pixel's bytes are read and
// written in place.
template <class Body>
void eachPixel(const FilterContext& ctx, Body body)
{
    const FilterRect& r = ctx.rect;
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        std::uint8_t* const end = &ctx.work.at(1, r.x2, y) + 4;
        for (std::uint8_t* p = &ctx.work.at(1, r.x1, y); p != end; p += 4)
            body(p);
    });
}

// The new blue, green and red bytes for each old one, one table a channel.
using ChannelTables = std::array<std::array<std::uint8_t, 256>, 3>;

template <class NewByte>
ChannelTables channelTables(NewByte newByte)
{
    ChannelTables t {};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            t[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(newByte(c, v));
    return t;
}

void applyTables(const FilterContext& ctx, const ChannelTables& t)
{
    eachPixel(ctx, [&](std::uint8_t* p) {
        p[0] = t[0][p[0]];
        p[1] = t[1][p[1]];
        p[2] = t[2][p[2]];
    });
}

// Noise from uniform numbers r in [0, 1): one a channel, v + (2s + 1) r - s rounded.
template <class Uniform>
void addNoise(const FilterContext& ctx, Uniform uniform)
{
    const int s = ctx.strength;
    const double spread = 2.0 * s + 1;
    eachPixel(ctx, [&](std::uint8_t* p) {
        for (int c = 0; c < 3; ++c) {
            const float rnd = static_cast<float>(uniform());
            p[c] = static_cast<std::uint8_t>(clampByte(roundEven(p[c] + spread * static_cast<double>(rnd) - s)));
        }
    });
}

// The same from the engine's own numbers, k / 2^24 each: v + (2s + 1) k / 2^24 - s is exact in
// whole numbers of 2^-24, rounded there halves to even as in doubles. A row's numbers are drawn
// before its pixels change, in the same order.
void addOwnNoise(const FilterContext& ctx, OwnUniforms& uniforms)
{
    const FilterRect& r = ctx.rect;
    const std::int64_t s = ctx.strength;
    const std::int64_t spread = 2 * s + 1;
    constexpr std::int64_t half = OwnUniforms::one / 2;
    std::vector<std::uint32_t> draws(3 * static_cast<std::size_t>(r.x2 - r.x1 + 1));
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (std::uint32_t& draw : draws)
            draw = uniforms.nextBits();
        const std::uint32_t* k = draws.data();
        std::uint8_t* const end = &ctx.work.at(1, r.x2, y) + 4;
        for (std::uint8_t* p = &ctx.work.at(1, r.x1, y); p != end; p += 4, k += 3)
            for (int c = 0; c < 3; ++c) {
                // A carry out of the fraction past a half, or at a half onto an odd number.
                const std::int64_t v = (p[c] - s) * OwnUniforms::one + spread * k[c];
                const std::int64_t rounded = (v + (half - 1) + (v >> 24 & 1)) >> 24;
                p[c] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(rounded, 0, 255));
            }
    });
}
}

void pointFilter(int filter, const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const int s = ctx.strength;
    const GreyTable grey;
    const float f = static_cast<float>(s) / 100.0f;
    // Bytes of the colour by channel: blue, green, red.
    const int colourByte[3] = { s >> 16 & 255, s >> 8 & 255, s & 255 };
    switch (filter) {
    case Invert: {
        // 255 - v is v with every bit flipped; two pixels a word.
        constexpr std::uint64_t twoPixels = std::uint64_t { colourBits } << 32 | colourBits;
        ctx.eachRow(r.y1, r.y2, [&](int y) {
            std::uint8_t* p = &ctx.work.at(1, r.x1, y);
            std::uint8_t* const end = &ctx.work.at(1, r.x2, y) + 4;
            for (; end - p >= 8; p += 8) {
                std::uint64_t v;
                std::memcpy(&v, p, 8);
                v ^= twoPixels;
                std::memcpy(p, &v, 8);
            }
            if (p != end)
                storePixel(p, loadPixel(p) ^ colourBits);
        });
        return;
    }
    case Grey:
        eachPixel(ctx, [&](std::uint8_t* p) { p[0] = p[1] = p[2] = static_cast<std::uint8_t>(grey.of(p)); });
        return;
    case Brightness: {
        const float scale = static_cast<float>(100 + s) / 100.0f;
        applyTables(ctx, channelTables([&](int, int v) { return clampByte(roundEven(v * static_cast<double>(scale))); }));
        return;
    }
    case ChannelSwap:
        if (s < 1 || s > 5)
            return;
        eachPixel(ctx, [&](std::uint8_t* p) {
            const int old[4] = { 0, p[0], p[1], p[2] };
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(old[swaps[s][c]]);
        });
        return;
    case Threshold: {
        const ColourBytes threshold = splitColourBytes(s);
        eachPixel(ctx, [&](std::uint8_t* p) {
            const bool dark = p[2] < threshold.low && p[1] < threshold.middle && p[0] < threshold.high;
            p[0] = p[1] = p[2] = dark ? 0 : 255;
        });
        return;
    }
    case Noise:
        if (ctx.hooks.random) {
            addNoise(ctx, ctx.hooks.random);
        } else {
            addOwnNoise(ctx, ownUniforms());
        }
        return;
    case Saturation:
        eachPixel(ctx, [&](std::uint8_t* p) {
            const int g = grey.of(p);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(clampByte(roundEven(p[c] + static_cast<double>(f) * (p[c] - g))));
        });
        return;
    case Gamma:
        if (s == 0)
            return;
        applyTables(ctx, channelTables([&](int, int v) {
            return clampByte(roundEven(std::pow(v / 255.0, 1.0 / static_cast<double>(f)) * 255));
        }));
        return;
    case AverageWithColour:
        applyTables(ctx, channelTables([&](int c, int v) { return roundEven((v + colourByte[c]) / 2.0); }));
        return;
    case HalfDifferenceFromColour:
        applyTables(ctx, channelTables([&](int c, int v) { return clampByte(roundEven((v - colourByte[c]) / 2.0)); }));
        return;
    default: return;
    }
}

void contrast(const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const GreyTable grey;
    const int m = meanGrey(ctx, grey);
    const float f = static_cast<float>(100 + ctx.strength) / 100.0f;
    int t[256];
    for (int i = 0; i < 256; ++i)
        t[i] = roundEven((i - m) * static_cast<double>(f) + m);
    ctx.pump();
    auto outside = [](int v) { return v < 0 || v > 255; };
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            int b = t[ctx.source.at(1, x, y)], g = t[ctx.source.at(2, x, y)], rd = t[ctx.source.at(3, x, y)];
            while (outside(b) || outside(g) || outside(rd)) {
                if (b <= 0 && g <= 0 && rd <= 0) b = g = rd = 0;
                if (b >= 255 && g >= 255 && rd >= 255) b = g = rd = 255;
                if (b < 0) { g += b / 2; rd += b / 2; b = 0; }
                if (b > 255) { g += (b - 255) / 2; rd += (b - 255) / 2; b = 255; }
                if (g < 0) { b += g / 2; rd += g / 2; g = 0; }
                if (g > 255) { b += (g - 255) / 2; rd += (g - 255) / 2; g = 255; }
                if (rd < 0) { g += rd / 2; b += rd / 2; rd = 0; }
                if (rd > 255) { g += (rd - 255) / 2; b += (rd - 255) / 2; rd = 255; }
            }
            ctx.work.at(1, x, y) = static_cast<std::uint8_t>(b);
            ctx.work.at(2, x, y) = static_cast<std::uint8_t>(g);
            ctx.work.at(3, x, y) = static_cast<std::uint8_t>(rd);
        }
    });
}

void levelStretch(const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    int low[4] = { 0, 255, 255, 255 };
    int high[4] = { 0, 0, 0, 0 };
    for (int y = r.y1; y <= r.y2; ++y) {
        ctx.rowStarts(y);
        for (int x = r.x1; x <= r.x2; ++x)
            for (int c = 1; c <= 3; ++c) {
                low[c] = std::min(low[c], static_cast<int>(ctx.source.at(c, x, y)));
                high[c] = std::max(high[c], static_cast<int>(ctx.source.at(c, x, y)));
            }
        ctx.pump();
    }
    ctx.pump();
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x)
            for (int c = 1; c <= 3; ++c) {
                const int v = ctx.source.at(c, x, y);
                // A channel of one value over the rectangle keeps it.
                ctx.work.at(c, x, y) = static_cast<std::uint8_t>(high[c] == low[c]
                        ? v
                        : roundEven(static_cast<double>((v - low[c]) * 255) / (high[c] - low[c])));
            }
    });
}

}
