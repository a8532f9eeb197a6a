/*
 * Edits a table of packed colours, mostly in blocks whose length depends on a size class.
 * blockStart turns a block number into its first entry, and the block operations go through it.
 * Numbers out of range are clamped rather than refused, so a block past the end means the last
 * one.
 */
#include "gfx/gradient_table.h"

#include "base/colour.h"
#include "gfx/rounding.h"

#include <algorithm>

namespace gfx {

namespace {

std::int32_t compose(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

}

int GradientTable::sizeClass(int k)
{
    return std::clamp(k, 0, 6);
}

int GradientTable::blockStart(int k, int b)
{
    const int length = blockSize(k);
    // With lastIndex 255 and a length of 16, block 20 becomes block 15 and starts at 240.
    return std::clamp(b, 0, (lastIndex + 1) / length - 1) * length;
}

std::int32_t GradientTable::clampedAt(long long index) const
{
    // The fractal renderer passes indices that may be out of range and relies on this clamp.
    return m_entries[static_cast<std::size_t>(std::clamp<long long>(index, 0, size - 1))];
}

void GradientTable::ramp(int k, int block, std::int32_t first, std::int32_t second)
{
    const int length = blockSize(k);
    const int start = blockStart(k, block);
    float r = base::colourComponent(first, 1);
    float g = base::colourComponent(first, 2);
    float b = base::colourComponent(first, 3);
    // Dividing by the length stops the ramp one step short of the second colour: red 0 to 100 over
    // 4 entries gives 0, 25, 50, 75.
    const float n = static_cast<float>(length);
    const float dr = (static_cast<float>(base::colourComponent(second, 1)) - r) / n;
    const float dg = (static_cast<float>(base::colourComponent(second, 2)) - g) / n;
    const float db = (static_cast<float>(base::colourComponent(second, 3)) - b) / n;
    std::int32_t current = first;
    for (int j = 0; j < length; ++j) {
        set(start + j, current);
        r += dr;
        g += dg;
        b += db;
        // Only the stored colour is rounded; the running floats keep their fractions, so rounding
        // errors do not add up.
        current = compose(roundToInt(r), roundToInt(g), roundToInt(b));
    }
}

void GradientTable::clearBlock(int k, int block)
{
    const int start = blockStart(k, block);
    std::fill_n(m_entries.begin() + start, blockSize(k), 0);
}

void GradientTable::shade(int k, int block, bool lighten, int amount)
{
    const int start = blockStart(k, block);
    // Clamping loses information: 230 lightened by 40 becomes 255, and darkening it again gives
    // 215.
    const int delta = lighten ? amount : -amount;
    for (int i = start; i < start + blockSize(k); ++i) {
        const std::int32_t c = at(i);
        set(i, compose(std::clamp(base::colourComponent(c, 1) + delta, 0, 255),
                   std::clamp(base::colourComponent(c, 2) + delta, 0, 255),
                   std::clamp(base::colourComponent(c, 3) + delta, 0, 255)));
    }
}

void GradientTable::reverse(int first, int last)
{
    first = std::clamp(first, 0, lastIndex);
    last = std::clamp(last, 0, lastIndex);
    // The last entry is included, hence the + 1.
    if (last > first)
        std::reverse(m_entries.begin() + first, m_entries.begin() + last + 1);
}

void GradientTable::copyBlock(int k, int from, int to)
{
    const int source = blockStart(k, from);
    const int target = blockStart(k, to);
    // Blocks of one class start at multiples of their length, so two different ones never overlap.
    if (source != target)
        std::copy_n(m_entries.begin() + source, blockSize(k), m_entries.begin() + target);
}

void GradientTable::swapBlocks(int k, int a, int b)
{
    const int first = blockStart(k, a);
    const int second = blockStart(k, b);
    if (first != second)
        std::swap_ranges(m_entries.begin() + first, m_entries.begin() + first + blockSize(k), m_entries.begin() + second);
}

}
