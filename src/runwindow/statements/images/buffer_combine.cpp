/*
 * Copies, swaps or blends two of the three pixel arrays byte by byte, leaving the fourth byte of
 * each pixel alone. A kind number picks the source and destination, and the loop length comes from
 * the array written to or, in a swap, from the first one.
 */
#include "runwindow/statements/images/buffer_passes.h"

#include <utility>

namespace runwindow {

namespace {

template <class Step>
void eachChannel(std::size_t size, Step step)
{
    for (std::size_t i = 0; i + 4 <= size; i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            step(i + c);
}

void copyInto(gfx::PixelArray& to, const gfx::PixelArray& from)
{
    eachChannel(to.bytes.size(), [&](std::size_t i) { to.bytes[i] = from.bytes[i]; });
}

void exchange(gfx::PixelArray& a, gfx::PixelArray& b)
{
    eachChannel(a.bytes.size(), [&](std::size_t i) { std::swap(a.bytes[i], b.bytes[i]); });
}

// to := (a + 2 b) div 3 when aWeight is 1, (2 a + b) div 3 when it is 2.
void blendInto(gfx::PixelArray& to, const gfx::PixelArray& a, const gfx::PixelArray& b, int aWeight)
{
    // The target may also be one of the sources, because each byte is read before it is
    // overwritten and no other byte is used. With a = 200 and b = 50, weight 1 gives 300 / 3 = 100
    // and weight 2 gives 450 / 3 = 150.
    eachChannel(to.bytes.size(), [&](std::size_t i) {
        to.bytes[i] = static_cast<std::uint8_t>((aWeight * a.bytes[i] + (3 - aWeight) * b.bytes[i]) / 3);
    });
}

}

bool combineNeedsSecond(int kind)
{
    // These are the kinds below that touch p2; 9 to 12 blend buffer 1 with its copy only. Keep
    // this in step with the switch.
    return (kind >= 3 && kind <= 8) || kind == 13 || kind == 14;
}

void combineBuffers(BufferArrays arrays, int kind)
{
    gfx::PixelArray& p1 = arrays.first;
    gfx::PixelArray& c = arrays.copy;
    gfx::PixelArray& p2 = arrays.second;
    switch (kind) {
    case 0: copyInto(p1, c); return;
    case 1: copyInto(c, p1); return;
    case 2: exchange(p1, c); return;
    case 3: copyInto(p1, p2); return;
    case 4: copyInto(p2, p1); return;
    case 5: exchange(p1, p2); return;
    case 6: copyInto(c, p2); return;
    case 7: copyInto(p2, c); return;
    case 8: exchange(c, p2); return;
    case 9: blendInto(p1, p1, c, 1); return;
    case 10: blendInto(p1, p1, c, 2); return;
    case 11: blendInto(c, p1, c, 1); return;
    case 12: blendInto(c, p1, c, 2); return;
    case 13: blendInto(p2, p1, c, 1); return;
    case 14: blendInto(p2, p1, c, 2); return;
    default: return;
    }
}

}
