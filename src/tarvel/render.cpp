/*
 * Draws images and gradients with a QPainter through calls that take separate coordinates and
 * sizes. The image methods all end in DrawPart, which skips empty areas, sets opacity and
 * combining mode and puts the painter's state back. Blit and Stretch pass their arguments straight
 * on, Tile repeats Blit, and TransMask combines two Stretch calls. Transparent and AlphaBlit first
 * prepare a converted copy of the source. Gradient fills directly, and XPShift only calculates a
 * colour.
 */
#include "tarvel/render.h"

#include "tarvel/colour.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tarvel {

namespace {

// About 0.78, used by AlphaBlit and AlphaPixel when the index gives no usable opacity.
constexpr double DefaultOpacity = 200.0 / 255.0;

QPainter::CompositionMode ModeOf(RasterOp operation)
{
    switch (operation) {
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case SRCERASE: return QPainter::RasterOp_SourceAndNotDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

void DrawPart(QPainter& dst, const QRect& target, const QImage& src, const QRect& source, double opacity = 1.0,
    RasterOp operation = SRCCOPY)
{
    if (target.width() <= 0 || target.height() <= 0 || source.width() <= 0 || source.height() <= 0)
        return;
    dst.save();
    // Without smoothing, scaling makes no mixed colours, so the mask and the source that TransMask
    // draws one after the other stay matched at their edges.
    dst.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Replaces the painter's own opacity instead of multiplying with it; the restore below brings
    // the old one back.
    dst.setOpacity(opacity);
    if (operation != SRCCOPY)
        dst.setCompositionMode(ModeOf(operation));
    // A plain copy keeps the image's alpha, while the bitwise modes get an image with the alpha
    // dropped, so they combine just the colours.
    dst.drawImage(target, operation == SRCCOPY ? src : src.convertToFormat(QImage::Format_RGB32), source);
    dst.restore();
}

}

void Render::Blit(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src, int lSrcX,
    int lSrcY, RasterOp eFlags) const
{
    DrawPart(dst, QRect(lDstX, lDstY, lDstWidth, lDstHeight), src, QRect(lSrcX, lSrcY, lDstWidth, lDstHeight), 1.0,
        eFlags);
}

void Render::Stretch(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
    int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, RasterOp eFlags) const
{
    DrawPart(dst, QRect(lDstX, lDstY, lDstWidth, lDstHeight), src, QRect(lSrcX, lSrcY, lSrcWidth, lSrcHeight), 1.0,
        eFlags);
}

bool Render::TransMask(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
    int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::int32_t lTrsColor) const
{
    if (lSrcWidth <= 0 || lSrcHeight <= 0 || src.isNull())
        return false;
    // S: the source with its key pixels made white; M: white where the source is opaque.
    QImage source = src.copy(lSrcX, lSrcY, lSrcWidth, lSrcHeight).convertToFormat(QImage::Format_RGB32);
    QImage mask(source.size(), QImage::Format_RGB32);
    const QRgb key = ToQColor(std::uint32_t(lTrsColor)).rgb() & 0xFFFFFF;
    for (int y = 0; y < source.height(); ++y) {
        auto* s = reinterpret_cast<QRgb*>(source.scanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // The top byte is masked off, so alpha plays no part in the comparison.
            const bool keyed = (s[x] & 0xFFFFFF) == key;
            m[x] = keyed ? 0xFF000000 : 0xFFFFFFFF;
            if (keyed)
                s[x] = 0xFFFFFFFF;
        }
    }
    // Opaque pixels become white, then take the source's colour; key pixels keep the target.
    Stretch(dst, lDstX, lDstY, lDstWidth, lDstHeight, mask, 0, 0, lSrcWidth, lSrcHeight, SRCPAINT);
    // Has to come second. Over a target of 0x123456, an opaque 0x4080C0 first gives white and then
    // 0x4080C0; a key pixel is ORed with black and ANDed with white, which leaves 0x123456.
    Stretch(dst, lDstX, lDstY, lDstWidth, lDstHeight, source, 0, 0, lSrcWidth, lSrcHeight, SRCAND);
    return true;
}

void Render::Transparent(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
    int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::int32_t lTrsColor, bool bRemapTrans) const
{
    if (lSrcWidth <= 0 || lSrcHeight <= 0 || src.isNull())
        return;
    QImage part = src.copy(lSrcX, lSrcY, lSrcWidth, lSrcHeight).convertToFormat(QImage::Format_ARGB32);
    // With bRemapTrans the key is the top left pixel of the part cut out, not of the whole image,
    // and lTrsColor is ignored.
    const QRgb key = bRemapTrans ? part.pixel(0, 0) : ToQColor(std::uint32_t(lTrsColor)).rgb();
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            // Matching pixels become fully transparent and leave the target as it is; the others
            // keep the alpha they had.
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                line[x] = 0;
        }
    }
    DrawPart(dst, QRect(lDstX, lDstY, lDstWidth, lDstHeight), part, part.rect());
}

void Render::AlphaBlit(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
    int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::uint8_t lTrsIdx) const
{
    // Dropping the source's alpha leaves lTrsIdx alone to set the opacity: 51 gives 0.2 for the
    // whole image. AlphaPixel keeps the alpha, so there the two multiply.
    const QImage opaque = src.convertToFormat(QImage::Format_RGB32);
    DrawPart(dst, QRect(lDstX, lDstY, lDstWidth, lDstHeight), opaque, QRect(lSrcX, lSrcY, lSrcWidth, lSrcHeight),
        lTrsIdx == 0 ? DefaultOpacity : lTrsIdx / 255.0);
}

void Render::AlphaPixel(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
    int lSrcX, int lSrcY, int lSrcWidth, int lSrcHeight, std::int32_t lTrsIdx) const
{
    // This index is a full int, so values outside 1 to 255, such as -1 or 256, are caught here and
    // get the default.
    const double opacity = lTrsIdx <= 0 || lTrsIdx > 255 ? DefaultOpacity : lTrsIdx / 255.0;
    DrawPart(dst, QRect(lDstX, lDstY, lDstWidth, lDstHeight), src, QRect(lSrcX, lSrcY, lSrcWidth, lSrcHeight),
        opacity);
}

void Render::Tile(QPainter& dst, int lDstX, int lDstY, int lDstWidth, int lDstHeight, const QImage& src,
    int lSrcWidth, int lSrcHeight, int lOffsetX, int lOffsetY) const
{
    // A source size of 0 would divide by zero below. The target width needs no test, as the inner
    // loop does not run when it is 0 or less.
    if (lDstHeight <= 0 || lSrcWidth <= 0 || lSrcHeight <= 0)
        return;
    // The pattern is tied to the target's coordinates, so areas filled separately with the same
    // offsets line up: for a tile 16 wide, x = 20 starts at column 4.
    const int startColumn = (lDstX + lOffsetX) % lSrcWidth;
    const int startRow = (lDstY + lOffsetY) % lSrcHeight;
    const int right = lDstX + lDstWidth;
    const int bottom = lDstY + lDstHeight;
    int sourceRow = startRow;
    // Only the first band may start inside the tile. With a tile 10 high, a start row of 7 and a
    // height of 25, the bands are 3, 10, 10 and 2 high.
    for (int y = lDstY; y < bottom; sourceRow = 0) {
        const int bandHeight = std::min(lSrcHeight - sourceRow, bottom - y);
        int sourceColumn = startColumn;
        for (int x = lDstX; x < right; sourceColumn = 0) {
            const int pieceWidth = std::min(lSrcWidth - sourceColumn, right - x);
            Blit(dst, x, y, pieceWidth, bandHeight, src, sourceColumn, sourceRow);
            x += pieceWidth;
        }
        y += bandHeight;
    }
}

void Render::Gradient(QPainter& dst, int lLeft, int lRight, int lTop, int lBottom, std::int32_t lStartColor,
    std::int32_t lEndColor, int eDirection, bool bJuxtapose) const
{
    if (lRight <= 0 || lBottom <= 0)
        return;
    // The first colour stands at the left (or top) edge, the second at the right (or bottom).
    const QColor first = ToQColor(std::uint32_t(bJuxtapose ? lEndColor : lStartColor));
    const QColor second = ToQColor(std::uint32_t(bJuxtapose ? lStartColor : lEndColor));
    // lRight and lBottom serve as width and height: lLeft 10 with lRight 50 covers 10 to 60.
    const QRectF area(lLeft, lTop, lRight, lBottom);
    QLinearGradient gradient(area.topLeft(), eDirection == 0 ? area.topRight() : area.bottomLeft());
    gradient.setColorAt(0, first);
    gradient.setColorAt(1, second);
    dst.fillRect(area, gradient);
}

// Lifts each channel into the range from Base to 255 and drops the bits above the third byte. With
// a Base of 100, channel 0 becomes 100, 51 becomes 100 + 51 * 155 / 255 = 131, and 255 stays 255.
std::int32_t Render::XPShift(std::int32_t lColor, int Base)
{
    std::int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = (lColor >> shift) & 0xFF;
        result |= std::min(255, Base + channel * (255 - Base) / 255) << shift;
    }
    return result;
}

}
