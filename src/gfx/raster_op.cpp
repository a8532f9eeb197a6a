/*
 * Combines pixels bit by bit through truth tables taken from the operation's number or code.
 * composeInk runs rop2 over a drawn layer, while bitBlt clips a rectangle and runs rop3 over it,
 * with a shortcut for the plain copy. The pixel loops read rows as 32-bit values, so the images
 * passed in must have 32-bit formats.
 */
#include "gfx/raster_op.h"

#include <algorithm>

namespace gfx {

namespace {

constexpr std::uint32_t colourBits = 0x00FFFFFF;

}

std::uint32_t rop2(int mode, std::uint32_t pen, std::uint32_t destination)
{
    if (mode < Blackness || mode > Whiteness)
        mode = CopyPen;
    // Truth table over (P, D): bit 3 for P=1 D=1, bit 2 for P=1 D=0, bit 1 for P=0 D=1, bit 0 for both 0.
    const unsigned table = static_cast<unsigned>(mode - 1);
    std::uint32_t result = 0;
    // CopyPen is 13, so its table is 12, binary 1100: the first two terms apply and together give
    // the pen whatever the destination holds.
    if (table & 8) result |= pen & destination;
    if (table & 4) result |= pen & ~destination;
    if (table & 2) result |= ~pen & destination;
    if (table & 1) result |= ~pen & ~destination;
    return (result & colourBits) | (destination & ~colourBits);
}

std::uint32_t rop3(std::uint32_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    // For SrcCopy the table is 0xCC, with bits 2, 3, 6 and 7 set. Those are the indexes where S is
    // 1, so the result is the source.
    const unsigned table = code >> 16 & 0xFF;
    std::uint32_t result = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!(table & 1u << i))
            continue;
        // Index i = 4 P + 2 S + D.
        const std::uint32_t pp = (i & 4) ? p : ~p;
        const std::uint32_t ss = (i & 2) ? s : ~s;
        const std::uint32_t dd = (i & 1) ? d : ~d;
        result |= pp & ss & dd;
    }
    return (result & colourBits) | (d & ~colourBits);
}

void composeInk(QImage& target, const QImage& ink, int mode)
{
    const int w = std::min(target.width(), ink.width());
    const int h = std::min(target.height(), ink.height());
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
        const auto* src = reinterpret_cast<const std::uint32_t*>(ink.constScanLine(y));
        // Any alpha above zero counts as drawn, and there is no blending.
        for (int x = 0; x < w; ++x)
            if (src[x] >> 24)
                dst[x] = rop2(mode, src[x], dst[x]);
    }
}

void bitBlt(QImage& target, int dx, int dy, int width, int height, const QImage& source, int sx, int sy, std::uint32_t code,
    std::uint32_t pattern)
{
    // Clip to both images, moving source and destination corners together.
    if (dx < 0) { sx -= dx; width += dx; dx = 0; }
    if (dy < 0) { sy -= dy; height += dy; dy = 0; }
    // A negative source corner moves the destination inward: sx = -3 with dx = 0 and width 10
    // becomes sx = 0, dx = 3, width 7.
    if (sx < 0) { dx -= sx; width += sx; sx = 0; }
    if (sy < 0) { dy -= sy; height += sy; sy = 0; }
    width = std::min({ width, target.width() - dx, source.width() - sx });
    height = std::min({ height, target.height() - dy, source.height() - sy });
    if (width <= 0 || height <= 0)
        return;
    // A copy of the source rows keeps an overlapping copy within one image right.
    const QImage from = source.copy(sx, sy, width, height).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* dst = reinterpret_cast<std::uint32_t*>(target.scanLine(dy + y)) + dx;
        const auto* src = reinterpret_cast<const std::uint32_t*>(from.constScanLine(y));
        // The same result as rop3 with table 0xCC, without eight steps for each pixel.
        if (code == SrcCopy) {
            for (int x = 0; x < width; ++x)
                dst[x] = (src[x] & colourBits) | (dst[x] & ~colourBits);
            continue;
        }
        for (int x = 0; x < width; ++x)
            dst[x] = rop3(code, pattern, src[x], dst[x]);
    }
}

}
