// Filters whose new pixel depends only on the pixel, a colour or statistics of the rectangle.

#include "gfx/filters/filter_context.h"

#include <array>

namespace gfx::filters {

namespace {

// New blue, green and red of channel swap 1..5, as indices of the old channels.
constexpr int swaps[6][3] = { { 1, 2, 3 }, { 2, 3, 1 }, { 3, 1, 2 }, { 2, 1, 3 }, { 3, 2, 1 }, { 1, 3, 2 } };

std::array<int, 256> brightnessTable(int s)
{
    const float f = static_cast<float>(100 + s) / 100.0f;
    std::array<int, 256> t {};
    for (int i = 0; i < 256; ++i)
        t[static_cast<std::size_t>(i)] = clampByte(roundEven(i * static_cast<double>(f)));
    return t;
}

}

void pointFilter(int filter, const FilterContext& ctx)
{
    const FilterRect& r = ctx.rect;
    const int s = ctx.strength;
    if (filter == ChannelSwap && (s < 1 || s > 5))
        return;
    if (filter == Gamma && s == 0)
        return;
    const GreyTable grey;
    const std::array<int, 256> bright = brightnessTable(filter == Brightness ? s : 0);
    const float f = static_cast<float>(s) / 100.0f;
    const ColourBytes threshold = splitColourBytes(s);
    const std::uint32_t colour = static_cast<std::uint32_t>(s);
    // Bytes of the colour by channel: blue, green, red.
    const int colourByte[4] = { 0, static_cast<int>(colour >> 16 & 255), static_cast<int>(colour >> 8 & 255),
        static_cast<int>(colour & 255) };
    ctx.eachRow(r.y1, r.y2, [&](int y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            PixelArray& W = ctx.work;
            const PixelArray& S = ctx.source;
            switch (filter) {
            case Invert:
                for (int c = 1; c <= 3; ++c)
                    W.at(c, x, y) = static_cast<std::uint8_t>(255 - W.at(c, x, y));
                break;
            case Grey: {
                const auto g = static_cast<std::uint8_t>(grey.of(W, x, y));
                W.at(1, x, y) = W.at(2, x, y) = W.at(3, x, y) = g;
                break;
            }
            case Brightness:
                for (int c = 1; c <= 3; ++c)
                    W.at(c, x, y) = static_cast<std::uint8_t>(bright[S.at(c, x, y)]);
                break;
            case ChannelSwap: {
                const int old[4] = { 0, S.at(1, x, y), S.at(2, x, y), S.at(3, x, y) };
                for (int c = 1; c <= 3; ++c)
                    W.at(c, x, y) = static_cast<std::uint8_t>(old[swaps[s][c - 1]]);
                break;
            }
            case Threshold: {
                const bool dark = S.at(3, x, y) < threshold.low && S.at(2, x, y) < threshold.middle
                    && S.at(1, x, y) < threshold.high;
                W.at(1, x, y) = W.at(2, x, y) = W.at(3, x, y) = dark ? 0 : 255;
                break;
            }
            case Noise:
                for (int c = 1; c <= 3; ++c) {
                    const float rnd = static_cast<float>(ctx.random());
                    W.at(c, x, y) = static_cast<std::uint8_t>(
                        clampByte(roundEven(S.at(c, x, y) + (2.0 * s + 1) * static_cast<double>(rnd) - s)));
                }
                break;
            case Saturation: {
                const int g = grey.of(S, x, y);
                for (int c = 1; c <= 3; ++c) {
                    const int v = S.at(c, x, y);
                    W.at(c, x, y) = static_cast<std::uint8_t>(clampByte(roundEven(v + static_cast<double>(f) * (v - g))));
                }
                break;
            }
            case Gamma:
                for (int c = 1; c <= 3; ++c) {
                    const double v = S.at(c, x, y) / 255.0;
                    W.at(c, x, y) = static_cast<std::uint8_t>(clampByte(roundEven(std::pow(v, 1.0 / static_cast<double>(f)) * 255)));
                }
                break;
            case AverageWithColour:
                for (int c = 1; c <= 3; ++c)
                    W.at(c, x, y) = static_cast<std::uint8_t>(roundEven((W.at(c, x, y) + colourByte[c]) / 2.0));
                break;
            case HalfDifferenceFromColour:
                for (int c = 1; c <= 3; ++c)
                    W.at(c, x, y) = static_cast<std::uint8_t>(clampByte(roundEven((W.at(c, x, y) - colourByte[c]) / 2.0)));
                break;
            default: break;
            }
        }
    });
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
