/*
 * Finds the box around what is drawn on a preview by comparing each scanned pixel with the
 * background colour and widening the edges.
 */
#include "textart/text_art_crop.h"

#include "gfx/color.h"

namespace textart {

std::optional<QRect> drawnBounds(const QImage& preview, std::uint32_t background)
{
    // The mask drops alpha here and on each pixel, so only the colour counts.
    const QRgb ground = gfx::toQColor(background).rgb() & 0xFFFFFF;
    const int width = std::min(preview.width(), ScanWidth);
    const int height = std::min(preview.height(), ScanHeight);
    // A right edge still at -1 after the scan means that nothing was drawn.
    int left = ScanWidth, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(preview.constScanLine(y));
        const bool rgb32 = preview.format() == QImage::Format_RGB32 || preview.format() == QImage::Format_ARGB32;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = (rgb32 ? row[x] : preview.pixel(x, y)) & 0xFFFFFF;
            if (pixel == ground)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (right < 0)
        return std::nullopt;
    // Both corners are inside the rectangle: columns 3 to 7 give a width of 5.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}
