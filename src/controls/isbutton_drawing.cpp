/*
 * Does the pixel work of the button looks on a gfx::Canvas: channel arithmetic, frames, gradients,
 * window shapes and icon drawing. No function keeps state between calls. The helpers with
 * inclusive ranges add one to an end coordinate and pass the work on, because a canvas line leaves
 * out its end point. Both gradients take their colours from gradientStep. The two grey conversions
 * use different weights and rounding, so one cannot stand in for the other.
 */
#include "controls/isbutton_drawing.h"

#include "gfx/rounding.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace controls::isbutton {

using gfx::Rgb;
using gfx::roundToInt;

namespace {

Rgb perChannel(Rgb a, Rgb b, auto op)
{
    return gfx::rgb(op(gfx::red(a), gfx::red(b)), op(gfx::green(a), gfx::green(b)), op(gfx::blue(a), gfx::blue(b)));
}

}

Rgb mixColors(Rgb a, Rgb b)
{
    return perChannel(a, b, [](int x, int y) { return roundToInt((x + y) / 2.0); });
}

Rgb lightenColor(Rgb color, int amount)
{
    // For amounts 0..255, a channel of 0 becomes amount and 255 stays 255. With amount 50, channel
    // 100 gives 50 + 20500 / 255 = 50 + 80 = 130.
    auto ch = [amount](int c) { return std::min(255, amount + c * (255 - amount) / 255); };
    return gfx::rgb(ch(gfx::red(color)), ch(gfx::green(color)), ch(gfx::blue(color)));
}

Rgb shiftColor(Rgb color, int delta)
{
    auto ch = [delta](int c) { return std::clamp(c + delta, 0, 255); };
    return gfx::rgb(ch(gfx::red(color)), ch(gfx::green(color)), ch(gfx::blue(color)));
}

Rgb oleColorToRgb(Rgb color)
{
    Rgb out = 0;
    return gfx::translateColor(color, out) ? out : 0xFFFFFFFFu;
}

void fillBoxColor(gfx::Canvas& dc, int x, int y, int w, int h, Rgb color)
{
    dc.fillBox({ x, y, x + w, y + h }, color);
}

void frameBoxColor(gfx::Canvas& dc, int x, int y, int w, int h, Rgb color)
{
    // The four lines run round the box, each starting on the corner that the one before left out,
    // so the outline closes.
    dc.line(x, y, x + w, y, color);
    dc.line(x + w, y, x + w, y + h, color);
    dc.line(x + w, y + h, x, y + h, color);
    dc.line(x, y + h, x, y, color);
}

void drawEdgeBox(gfx::Canvas& dc, double x, double y, double w, double h, unsigned edge)
{
    dc.drawEdge({ roundToInt(x), roundToInt(y), roundToInt(x + w), roundToInt(y + h) }, edge);
}

void drawDoubleFrame(gfx::Canvas& dc, int x, int y, int w, int h, Rgb c1, Rgb c2, Rgb c3)
{
    frameBoxColor(dc, x, y, w - 1, h - 1, c1);
    frameBoxColor(dc, x + 1, y + 1, w - 1, h - 1, c2);
    // The second frame is the first moved one pixel right and down. These two corners lie in
    // neither frame; the two pixels blended below are where the frames cross.
    dc.setPixel(x, y + h, c3);
    dc.setPixel(x + w, y, c3);
    dc.setPixel(x + 1, y + h - 1, mixColors(c2, c1));
    dc.setPixel(x + w - 1, y + 1, mixColors(c2, c1));
}

namespace {

// Step i of n from one colour to the other, the increment held in single precision.
Rgb gradientStep(Rgb from, Rgb to, int i, int n)
{
    // n must not be 0, which both callers check. The signed difference lets a channel fall as well
    // as rise: 200 to 100 in 4 steps gives 175 at step 1.
    auto ch = [&](int a, int b) {
        const float d = static_cast<float>(b - a) / static_cast<float>(n);
        return std::clamp(roundToInt(a + i * static_cast<double>(d)), 0, 255);
    };
    return perChannel(from, to, ch);
}

}

void drawVerticalGradient(gfx::Canvas& dc, Rgb fromColour, Rgb toColour, int x1, int yTop, int x2, int n)
{
    if (n <= 0)
        return;
    for (int i = 0; i <= n; ++i)
        dc.line(x1, yTop + i, x2, yTop + i, gradientStep(fromColour, toColour, i, n));
}

void drawHorizontalGradient(gfx::Canvas& dc, Rgb fromColour, Rgb toColour, int xLeft, int yTop, int xRight, int yBottom)
{
    const int n = xRight - xLeft;
    if (n <= 0)
        return;
    for (int i = 0; i <= n; ++i)
        dc.line(xLeft + i, yTop, xLeft + i, yBottom, gradientStep(fromColour, toColour, i, n));
}

void rowLine(gfx::Canvas& dc, int y, int x1, int x2, Rgb color)
{
    dc.line(x1, y, x2 + 1, y, color);
}

void columnLine(gfx::Canvas& dc, int x, int y1, int y2, Rgb color)
{
    dc.line(x, y1, x, y2 + 1, color);
}

void verticalGradient(gfx::Canvas& dc, int x1, int x2, int y1, int y2, Rgb top, Rgb bottom)
{
    drawVerticalGradient(dc, top, bottom, x1, y1, x2 + 1, y2 - y1);
}

void rowGradient(gfx::Canvas& dc, int y, int x1, int x2, Rgb left, Rgb right)
{
    drawHorizontalGradient(dc, left, right, x1, y, x2, y + 1);
}

QRegion cornerRegionSmall(int w, int h)
{
    return QRegion(QPolygon({ { 0, 1 }, { 1, 0 }, { w - 1, 0 }, { w, 1 }, { w, h - 2 }, { w - 2, h }, { 2, h }, { 0, h - 2 } }), Qt::OddEvenFill);
}

QRegion cornerRegionLarge(int w, int h)
{
    // The cuts differ: 2, 3, 3 and 4 pixels, clockwise from the top left.
    return QRegion(QPolygon({ { 0, 2 }, { 2, 0 }, { w - 3, 0 }, { w, 3 }, { w, h - 3 }, { w - 3, h }, { 4, h }, { 0, h - 4 } }), Qt::OddEvenFill);
}

QRegion roundRegion(double scaleWidth, double scaleHeight)
{
    const int w = roundToInt(scaleWidth + 1);
    const int h = roundToInt(scaleHeight + 1);
    // Corners of an 18-pixel ellipse, built from per-row spans.
    QRegion region;
    constexpr double r = 9;
    for (int y = 0; y < h; ++y) {
        double inset = 0;
        // dy is the distance from the row's middle to the centre of the corner arc, and 0 for the
        // straight rows between. In row 0 dy is 8.5, the inset 9 - sqrt(8.75) = 6.04, and left
        // becomes 6.
        const double dy = y < r ? r - y - 0.5 : (y >= h - r ? y - (h - r) + 0.5 : 0);
        if (dy > 0)
            inset = r - std::sqrt(std::max(0.0, r * r - dy * dy));
        const int left = static_cast<int>(std::ceil(inset - 0.5));
        // A control narrower than both insets gets an empty span here, not a negative width.
        region += QRegion(left, y, std::max(0, w - 2 * left), 1);
    }
    return region;
}

QImage grayscaleBitmap(const QImage& picture)
{
    static constexpr std::array<int, 16> kept = { 0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0, 0xFF };
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (r == g && g == b && std::find(kept.begin(), kept.end(), r) != kept.end())
                continue;
            // The weights add up to 1.03, so a grey of 100 becomes 103 and white would pass 255
            // without the limit; the kept greys skip this step.
            const int v = std::min(255, roundToInt(0.33 * r + 0.59 * g + 0.11 * b));
            image.setPixel(x, y, qRgba(v, v, v, qAlpha(p)));
        }
    return image;
}

bool paintIconGrayscale(gfx::Canvas& dc, const QImage& icon, int x, int y, int height, int width)
{
    if (icon.isNull() || dc.image().isNull())
        return false;
    QPainter p(&dc.image());
    // The parameters give height before width, but QRect takes width first.
    p.drawImage(QRect(x, y, width, height), grayscaleBitmap(icon));
    return true;
}

void drawTransparentPicture(gfx::Canvas& dc, int x, int y, int width, int height, const QImage& picture, Rgb maskColor,
    bool useMaskColor, long long shadow, bool grey)
{
    if (width == 0 || height == 0 || picture.isNull())
        return;
    // A size of 0 draws nothing, while a negative one stands for the picture's own size.
    if (width < 0)
        width = picture.width();
    if (height < 0)
        height = picture.height();
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const bool isIcon = picture.hasAlphaChannel();
    // -1 matches no colour, so without a mask no pixel is skipped.
    const long long mask = useMaskColor ? static_cast<long long>(maskColor & 0xFFFFFF) : -1;
    // Only the part that lands on the surface is visited; the picture is
    // sampled at the nearest pixel of its own size.
    const int firstY = std::max(0, -y), lastY = std::min(height, dc.height() - y);
    // At x = -3 the loop starts at column 3; at x = 10 on a surface 20 wide it stops after 10
    // columns.
    const int firstX = std::max(0, -x), lastX = std::min(width, dc.width() - x);
    for (int py = firstY; py < lastY; ++py)
        for (int px = firstX; px < lastX; ++px) {
            // The division rounds down: a picture 16 wide drawn 32 wide shows its column 2 at px 4
            // and 5. The 64-bit product keeps large sizes from overflowing.
            const QRgb s = source.pixel(static_cast<int>(static_cast<long long>(px) * source.width() / width),
                static_cast<int>(static_cast<long long>(py) * source.height() / height));
            // An icon is laid over the mask colour first.
            const Rgb colour = isIcon && qAlpha(s) < 128 ? (maskColor & 0xFFFFFF) : gfx::fromQRgb(s);
            // The mask is compared with the picture's own colour, so this must come before shadow
            // or grey replaces it.
            if (static_cast<long long>(colour) == mask)
                continue;
            Rgb out = colour;
            if (shadow >= 0)
                out = static_cast<Rgb>(shadow);
            else if (grey) {
                // Red is rounded on its own first: red 6, green 1, blue 0 gives 2 + 0.59, so 3,
                // where a single rounding would give 2.
                const int g = std::min(255, roundToInt(roundToInt(0.30 * gfx::red(colour)) + 0.59 * gfx::green(colour) + 0.11 * gfx::blue(colour)));
                out = gfx::rgb(g, g, g);
            }
            dc.setPixel(x + px, y + py, out);
        }
}

}
