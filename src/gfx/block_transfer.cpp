/*
 * Copies pixels from one QImage to another, at the same size or scaled to the nearest pixel, and
 * can leave out one key colour. Both functions bring the pictures to Format_RGB32 so that scan
 * lines can be handled as 32-bit values, then loop over the part that can be painted. The
 * destination is converted in place, so the caller's picture may come back in another format.
 * Skipped pixels leave the destination as it was, and each written pixel gets a full alpha byte.
 */
#include "gfx/block_transfer.h"

#include <algorithm>

namespace gfx {

void blockTransfer(QImage& destination, int dx, int dy, const QImage& source, int sx, int sy, int w, int h,
    std::optional<Rgb> key)
{
    if (destination.isNull() || source.isNull() || w <= 0 || h <= 0)
        return;
    if (destination.format() != QImage::Format_RGB32)
        destination = destination.convertToFormat(QImage::Format_RGB32);
    // A copy of its own pixels reads what was there before the copy.
    const QImage from = &source == &destination || source.format() != QImage::Format_RGB32
        ? source.convertToFormat(QImage::Format_RGB32).copy()
        : source;
    // Clip the rectangle to the source, then to the destination; 64-bit sums keep far-off points exact.
    long long x0 = std::max({ 0LL, -static_cast<long long>(sx), -static_cast<long long>(dx) });
    // The bounds are offsets within the rectangle, so one pair serves both pictures. With dx = -3,
    // sx = 0 and w = 10, x0 becomes 3 and source column 3 lands on destination column 0.
    long long y0 = std::max({ 0LL, -static_cast<long long>(sy), -static_cast<long long>(dy) });
    const long long x1 = std::min({ static_cast<long long>(w), static_cast<long long>(from.width()) - sx,
        static_cast<long long>(destination.width()) - dx });
    const long long y1 = std::min({ static_cast<long long>(h), static_cast<long long>(from.height()) - sy,
        static_cast<long long>(destination.height()) - dy });
    if (x0 >= x1 || y0 >= y1)
        return;
    // toQRgb puts red and blue in QRgb order; the top byte is masked off so that alpha plays no
    // part in the match.
    const QRgb keyed = key ? toQRgb(*key) & 0xFFFFFF : 0;
    for (long long y = y0; y < y1; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(static_cast<int>(sy + y)));
        auto* out = reinterpret_cast<QRgb*>(destination.scanLine(static_cast<int>(dy + y)));
        for (long long x = x0; x < x1; ++x) {
            const QRgb pixel = in[sx + x];
            if (!key || (pixel & 0xFFFFFF) != keyed)
                out[dx + x] = pixel | 0xFF000000;
        }
    }
}

}

namespace gfx {

void stretchTransfer(QImage& destination, int dx, int dy, int w, int h, const QImage& source, int sx, int sy, int sw, int sh,
    std::optional<Rgb> key)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || source.isNull() || destination.isNull())
        return;
    if (destination.format() != QImage::Format_RGB32)
        destination = destination.convertToFormat(QImage::Format_RGB32);
    const QImage from = &source == &destination || source.format() != QImage::Format_RGB32
        ? source.convertToFormat(QImage::Format_RGB32).copy()
        : source;
    const QRect clip = QRect(dx, dy, w, h).intersected(destination.rect());
    const std::uint32_t keyPixel = key ? toQRgb(*key) & 0xFFFFFF : 0;
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        // Multiplying before dividing keeps the fraction: with sh = 2 and h = 6, target rows 0 to
        // 2 take source row 0 and rows 3 to 5 take row 1.
        const long long row = sy + static_cast<long long>(y - dy) * sh / h;
        if (row < 0 || row >= from.height())
            continue;
        const auto* in = reinterpret_cast<const std::uint32_t*>(from.constScanLine(static_cast<int>(row)));
        auto* out = reinterpret_cast<std::uint32_t*>(destination.scanLine(y));
        for (int x = clip.left(); x <= clip.right(); ++x) {
            const long long col = sx + static_cast<long long>(x - dx) * sw / w;
            if (col < 0 || col >= from.width())
                continue;
            const std::uint32_t pixel = in[col];
            if (!key || (pixel & 0xFFFFFF) != keyPixel)
                out[x] = pixel | 0xFF000000;
        }
    }
}

}
