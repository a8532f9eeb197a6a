#pragma once

// The classic raster operations on 32-bit pixels (blue, green, red, fourth
// byte). A binary operation (draw mode 1..16) combines a pen P with the
// destination D; a ternary one (the BitBlt codes such as 0xCC0020) combines a
// pattern P, a source S and D. Both act on blue, green and red; the fourth
// byte of the destination is kept.

#include <QImage>
#include <QRect>

#include <cstdint>

namespace gfx {

// Draw modes, numbered as the forms run-time numbers them.
enum DrawMode : int {
    Blackness = 1, NotMergePen, MaskNotPen, NotCopyPen, MaskPenNot, Invert, XorPen, NotMaskPen,
    MaskPen, NotXorPen, Nop, MergeNotPen, CopyPen, MergePenNot, MergePen, Whiteness,
};

// Ternary codes in use by the system.
enum RasterOp : std::uint32_t {
    SrcCopy = 0xCC0020, SrcPaint = 0xEE0086, SrcAnd = 0x8800C6, SrcInvert = 0x660046,
    SrcErase = 0x440328, NotSrcCopy = 0x330008, NotSrcErase = 0x1100A6, MergeCopy = 0xC000CA,
    MergePaint = 0xBB0226, PatCopy = 0xF00021, PatPaint = 0xFB0A09, PatInvert = 0x5A0049,
    DstInvert = 0x550009, BlacknessOp = 0x000042, WhitenessOp = 0xFF0062,
};

// The result of draw mode (1..16; other values act as CopyPen) for pen and destination.
std::uint32_t rop2(int mode, std::uint32_t pen, std::uint32_t destination);
// The result of the ternary code (its bits 16..23 are the truth table) for P, S and D.
std::uint32_t rop3(std::uint32_t code, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination);

// Combines every pixel of ink (ARGB32, transparent where nothing was drawn)
// with the same pixel of target (RGB32) by draw mode, ink's colour as the pen.
void composeInk(QImage& target, const QImage& ink, int mode);

// Copies width x height from (sx, sy) of source to (dx, dy) of target with a
// ternary code; pattern is the pen for the codes that use one. Parts outside
// either image are skipped. source may be target itself.
void bitBlt(QImage& target, int dx, int dy, int width, int height, const QImage& source, int sx, int sy, std::uint32_t code,
    std::uint32_t pattern = 0);

}
