#pragma once

// What one filter procedure is given, and the frame every one shares.

#include "gfx/filters/image_filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace gfx::filters {

// The filter writes work; it reads source, which is work itself unless the filter reads
// pixels it may already have written.
struct FilterContext {
    const PixelView& work;
    const PixelView& source;
    FilterRect rect;
    int strength;
    const FilterHooks& hooks;

    void rowStarts(int y) const
    {
        if (hooks.progress)
            hooks.progress(y - rect.y1, rect.y2 - rect.y1);
    }
    void pump() const
    {
        if (hooks.pump)
            hooks.pump();
    }
    double random() const;

    // Rows from..to with progress at each start and messages after each row and once at the end.
    template <class Body>
    void eachRow(int from, int to, Body body) const
    {
        for (int y = from; y <= to; ++y) {
            rowStarts(y);
            body(y);
            pump();
        }
        pump();
    }
    // A first pass: progress at each row, no messages.
    template <class Body>
    void gatherRows(Body body) const
    {
        for (int y = rect.y1; y <= rect.y2; ++y) {
            rowStarts(y);
            body(y);
        }
    }
};

// The engine's own uniform numbers in [0, 1), of single precision, for the random filters when
// the caller gives none: two from each 64-bit draw of a xoshiro256** generator.
class OwnUniforms {
public:
    static constexpr std::uint32_t one = 1 << 24;

    explicit OwnUniforms(std::uint64_t seed = std::random_device {}())
    {
        // The state from the seed by splitmix64, never all zero.
        for (std::uint64_t& word : m_state) {
            seed += 0x9E3779B97F4A7C15;
            std::uint64_t z = seed;
            z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
            z = (z ^ z >> 27) * 0x94D049BB133111EB;
            word = z ^ z >> 31;
        }
    }
    // The number times 2^24: 0 .. 2^24 - 1.
    std::uint32_t nextBits()
    {
        if (m_left == 0) {
            m_draw = draw();
            m_left = 2;
        }
        --m_left;
        return static_cast<std::uint32_t>(m_left == 1 ? m_draw >> 40 : m_draw >> 16 & 0xFFFFFF);
    }
    double next() { return static_cast<double>(nextBits()) / one; }

private:
    std::uint64_t draw()
    {
        const std::uint64_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 45);
        return result;
    }

    std::array<std::uint64_t, 4> m_state {};
    std::uint64_t m_draw = 0;
    int m_left = 0;
};
OwnUniforms& ownUniforms();

inline int clampByte(int v) { return std::clamp(v, 0, 255); }
// Nearest integer, halves to even, as nearbyint gives it in the default rounding mode. Below 2^51
// in size, adding and taking away 2^52 rounds the same way without a call.
inline int roundEven(double v)
{
    constexpr double shift = 4503599627370496.0;
    if (std::abs(v) < shift / 2)
        return static_cast<int>(v >= 0 ? (v + shift) - shift : (v - shift) + shift);
    return static_cast<int>(std::nearbyint(v));
}

// A colour's red, green and blue bytes as the colour filters split it: low = colour mod 256.
struct ColourBytes {
    int low;
    int middle;
    int high;
};
inline ColourBytes splitColourBytes(int colour)
{
    return { colour % 256, (colour & 0xFF00) / 256, (colour & 0xFF0000) / 65536 };
}
// The byte of the colour that goes with channel c: blue for 1, green for 2, red for 3.
inline int channelByte(const ColourBytes& b, int c)
{
    return c == 1 ? b.high : c == 2 ? b.middle : b.low;
}

// A pixel's four bytes as one word, and the bits of its blue, green and red bytes (not the fourth).
inline std::uint32_t loadPixel(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void storePixel(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
constexpr std::uint32_t colourBits = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4> { 255, 255, 255, 0 });

// Grey level (B + G + R) \ 3 from a table of the 766 sums.
struct GreyTable {
    int level[766];
    GreyTable()
    {
        for (int i = 0; i < 766; ++i)
            level[i] = i / 3;
    }
    int of(const PixelView& p, int x, int y) const { return level[p.at(1, x, y) + p.at(2, x, y) + p.at(3, x, y)]; }
    int of(const std::uint8_t* pixel) const { return level[pixel[0] + pixel[1] + pixel[2]]; }
};

// Mean grey of the rectangle, from the source, in a gathering pass.
int meanGrey(const FilterContext& ctx, const GreyTable& grey);

void neighbourhood(int filter, const FilterContext& ctx);
void diffuse(const FilterContext& ctx);
void pixelate(const FilterContext& ctx);
void watercolour(const FilterContext& ctx);
void pointFilter(int filter, const FilterContext& ctx);
void contrast(const FilterContext& ctx);
void levelStretch(const FilterContext& ctx);
void enhancedBlackWhite(const FilterContext& ctx);
void orderedDither(const FilterContext& ctx);
void errorDiffusion(int filter, const FilterContext& ctx);
void geometric(int filter, const FilterContext& ctx);

}
