/*
 * Moves, blends and recolours pixels, addressing work surfaces at three bytes a pixel. The mirrors
 * and reflections pair a position p from one end with q from the other and stop before the two
 * meet. The rotation and the resize read stored rows of one surface and write those of another,
 * while the crop draws with QPainter. Those three call create on the target, which frees it first,
 * so source and target must be different surfaces.
 */
#include "imageeditor/pixel_transforms.h"

#include "gfx/color.h"
#include "gfx/rounding.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace imageeditor {

void mirrorHorizontal(WorkSurface& surface)
{
    const int w = surface.width();
    for (int r = 0; r < surface.height(); ++r) {
        std::uint8_t* row = surface.storedRow(r);
        // A freed surface keeps its width and height, so the loop can start without pixels; the
        // null row is what ends it.
        if (!row)
            return;
        // With a width of 5 the pairs are (0,4) and (1,3); the middle column stays where it is.
        for (int p = 0, q = w - 1; p < q; ++p, --q)
            std::swap_ranges(row + 3 * p, row + 3 * p + 3, row + 3 * q);
    }
}

void reflectHorizontal(WorkSurface& surface)
{
    const int w = surface.width();
    for (int r = 0; r < surface.height(); ++r) {
        std::uint8_t* row = surface.storedRow(r);
        if (!row)
            return;
        for (int p = 0, q = w - 1; p < q; ++p, --q)
            std::memcpy(row + 3 * q, row + 3 * p, 3);
    }
}

void mirrorVertical(WorkSurface& surface)
{
    // Only the pixel bytes are exchanged; the padding at the end of a row is left alone.
    const int bytes = surface.width() * 3;
    for (int p = 0, q = surface.height() - 1; p < q; ++p, --q) {
        std::uint8_t* a = surface.storedRow(p);
        std::uint8_t* b = surface.storedRow(q);
        if (!a || !b)
            return;
        std::swap_ranges(a, a + bytes, b);
    }
}

void reflectVertical(WorkSurface& surface)
{
    const int bytes = surface.width() * 3;
    for (int p = 0, q = surface.height() - 1; p < q; ++p, --q) {
        const std::uint8_t* a = surface.storedRow(p);
        std::uint8_t* b = surface.storedRow(q);
        if (!a || !b)
            return;
        // Stored row p counts from the bottom, so the lower row overwrites the upper one.
        std::memcpy(b, a, static_cast<std::size_t>(bytes));
    }
}

bool rotateLeft(const WorkSurface& source, WorkSurface& target)
{
    const int w = source.width(), h = source.height();
    if (!source.exists() || !target.create(h, w))
        return false;
    const int w3 = h;
    for (int t = 0; t < target.height(); ++t) {
        std::uint8_t* out = target.storedRow(t);
        for (int u = 0; u < w3; ++u) {
            // Target row t is source column t, read from the top row down. The source's top-left
            // pixel (stored row h - 1, column 0) lands at stored row 0, column 0, the bottom-left
            // corner.
            const std::uint8_t* in = source.storedRow(w3 - 1 - u);
            std::memcpy(out + 3 * u, in + 3 * t, 3);
        }
    }
    return true;
}

bool scaleInto(const WorkSurface& source, WorkSurface& target, int width, int height)
{
    if (!source.exists() || !target.create(width, height))
        return false;
    const int w = source.width(), h = source.height();
    // The step divides w - 1 by the full target width, so the last sample falls short of the last
    // source column. From 5 to 8 columns the step is 0.5: u = 3 reads at 1.5, halfway between
    // columns 1 and 2, and u = 7 reads at 3.5.
    const float fx = static_cast<float>(w - 1) / static_cast<float>(width);
    const float fy = static_cast<float>(h - 1) / static_cast<float>(height);
    for (int t = 0; t < height; ++t) {
        const float py = static_cast<float>(t) * fy;
        const int r0 = static_cast<int>(py);
        const float wy = py - static_cast<float>(r0);
        // A source one pixel high has no upper neighbour: the row itself stands in.
        const std::uint8_t* low = source.storedRow(r0);
        const std::uint8_t* high = source.storedRow(std::min(r0 + 1, h - 1));
        std::uint8_t* out = target.storedRow(t);
        for (int u = 0; u < width; ++u) {
            const float px = static_cast<float>(u) * fx;
            const int c0 = static_cast<int>(px);
            const int c1 = std::min(c0 + 1, w - 1);
            const float wx = px - static_cast<float>(c0);
            for (int ch = 0; ch < 3; ++ch) {
                const double a = low[3 * c0 + ch], b = high[3 * c0 + ch];
                const double c = low[3 * c1 + ch], d = high[3 * c1 + ch];
                // The vertical blend is rounded before the horizontal one uses it; blending in one
                // step could change some results by one.
                const double left = static_cast<double>(gfx::roundHalfEven((1 - wy) * a + wy * b));
                const double right = static_cast<double>(gfx::roundHalfEven((1 - wy) * c + wy * d));
                const auto value = gfx::roundHalfEven(left * (1 - wx) + right * wx);
                out[3 * u + ch] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 255));
            }
        }
    }
    return true;
}

bool cropInto(const WorkSurface& source, WorkSurface& target, int left, int top, int width, int height)
{
    if (!source.exists() || !target.create(width, height))
        return false;
    QPainter painter(&target.image());
    // Source mode writes the pixels as they are, without blending. Where the rectangle reaches
    // outside the source nothing is drawn, and the black from create remains.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source.image(), left, top, width, height);
    return true;
}

void replaceColour(QImage& canvas, std::uint32_t from, std::uint32_t to)
{
    // The masks drop the alpha byte on both sides, so pixels are compared by red, green and blue
    // alone.
    const QRgb match = gfx::toQColor(from).rgb() & 0xFFFFFF;
    const QRgb put = gfx::toQColor(to).rgb();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if ((canvas.pixel(x, y) & 0xFFFFFF) == match)
                canvas.setPixel(x, y, put);
}

}
